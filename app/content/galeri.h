#pragma once
// The gallery: Galeri lists one page of the centre's pictures, Galeri2 shows
// one entry with its author, title and text.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct APP_EXPORT CariGaleri {
    qint64 id = 0;
    QString gambar;
    QString judul; // null when the entry has no title
    QString content;
    static CariGaleri fromJson(const QJsonObject &item);
    QJsonObject toJson() const;
};

class APP_EXPORT GaleriState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Rows with the roles idGaleri, gambar, judul ("-" when missing) and content.
    Q_PROPERTY(DaftarModel *daftar READ daftar CONSTANT)

public:
    using QObject::QObject;
    DaftarModel *daftar() { return &m_daftar; }
    // The records of a list reply; nullopt when it is not of the expected shape.
    static std::optional<QList<CariGaleri>> baca(const QJsonObject &body);

    Q_INVOKABLE void _getGaleri();
    Q_INVOKABLE void _refresh() { _getGaleri(); }
    Q_INVOKABLE void buka(const QString &id);
    Q_INVOKABLE void kehome();

private:
    DaftarModel m_daftar{{"idGaleri", "gambar", "judul", "content"}};
};

class APP_EXPORT Galeri2State : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString galeriId READ galeriId WRITE setGaleriId NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString gambar READ gambar NOTIFY changed)
    // "Dibuat oleh : " + the author, "-" when empty.
    Q_PROPERTY(QString oleh READ oleh NOTIFY changed)
    Q_PROPERTY(QString tanggal READ tanggal NOTIFY changed)
    Q_PROPERTY(QString judul READ judul NOTIFY changed)
    Q_PROPERTY(QString isi READ isi NOTIFY changed)

public:
    using QObject::QObject;
    QString galeriId() const { return m_id; }
    void setGaleriId(const QString &id);
    bool loaded() const { return m_loaded; }
    QString gambar() const;
    QString oleh() const;
    QString tanggal() const;
    QString judul() const;
    QString isi() const;

    Q_INVOKABLE void _getGaleri();
    Q_INVOKABLE void _refresh() { _getGaleri(); }
    Q_INVOKABLE void kehome();

signals:
    void changed();

private:
    QString m_id;
    QJsonObject m_reply;
    bool m_loaded = false;
};
