#pragma once
// The test history Riwayat: the tests the candidate has taken, each leading
// to its score report.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One test taken.
struct APP_EXPORT CariRiwayat {
    qint64 id = 0;
    QString nama;
    QString tanggal;
    // nullopt when the item is not of the expected shape.
    static std::optional<CariRiwayat> dariJson(const QJsonObject &item);
    QJsonObject keJson() const;
};

class APP_EXPORT RiwayatState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Rows with the roles idUjian, nama and tanggal, in the order received.
    Q_PROPERTY(DaftarModel *daftar READ daftar CONSTANT)

public:
    using QObject::QObject;

    DaftarModel *daftar() { return &m_daftar; }
    // The records of a history answer; nullopt when it is not of the expected shape.
    static std::optional<QList<CariRiwayat>> baca(const QJsonObject &body);

    Q_INVOKABLE void _getRiwayat();
    Q_INVOKABLE void _refresh() { _getRiwayat(); }
    Q_INVOKABLE void buka(const QString &id);
    Q_INVOKABLE void lihatJadwal();
    Q_INVOKABLE void kehome();

private:
    DaftarModel m_daftar{{"idUjian", "nama", "tanggal"}};
};
