#pragma once
// The profile header: the greeting AkunProfil1 and the photo AkunProfil2. Each
// fetches the short profile once per sign-in (or after a profile change).

#include "appexport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT AkunProfil1State : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nama READ nama NOTIFY namaChanged)
    // true: "Good <time of day>" and the name as plain text; false: the
    // rich-text "Hi <name>," with the name escaped and in `warna`.
    Q_PROPERTY(bool gaya MEMBER m_gaya NOTIFY namaChanged)
    Q_PROPERTY(QString warna MEMBER m_warna NOTIFY namaChanged)
    Q_PROPERTY(QString sapaan READ sapaan NOTIFY namaChanged)

public:
    explicit AkunProfil1State(QObject *parent = nullptr);
    QString nama() const { return m_nama; }
    QString sapaan() const;
    // Runs when the greeting opens and on every tap.
    Q_INVOKABLE void createakunProfilGet();

signals:
    void namaChanged();

private:
    void tampilkan();
    QString m_nama;
    bool m_gaya = false;
    QString m_warna;
    bool m_loaded; // taken from initakunprofil when the header is created
};

class APP_EXPORT AkunProfil2State : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString photo READ photo NOTIFY photoChanged)

public:
    explicit AkunProfil2State(QObject *parent = nullptr);
    QString photo() const { return m_photo; }
    // When the photo opens (unless loaded) and on a long press.
    Q_INVOKABLE void createakunProfilGet();
    Q_INVOKABLE void buka();
    // The opening step: fetch only when not loaded yet.
    Q_INVOKABLE void mulai();

signals:
    void photoChanged();

private:
    QString m_photo;
    bool m_loaded;
};
