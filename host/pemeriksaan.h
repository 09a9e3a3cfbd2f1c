#pragma once
// zevanta --check: this computer checked for an exam without the interface.
// Each check runs in turn within its own time limit; its line (check,
// ok / warning / failed, a reason in plain words) is printed as it ends,
// then a summary. With JSON, one object {"checks": [...], "log": folder} at
// the end instead. Nothing secret is printed (the token, the stream key).

#include "core/appsettings.h"
#include "desktopservices.h"

#include <QList>
#include <QString>

class Pemeriksaan {
public:
    struct Hasil {
        QString check;  // settings, server, clock, sign-in, camera, microphone, stream-server, sound, disk, display, notifications
        QString status; // ok, warning, failed
        QString reason;
    };

    Pemeriksaan(const AppSettings &settings, bool json);
    // Runs every check; 0 when none failed, 1 otherwise.
    int jalankan();

    // Each check, exposed for tests; they need a running event loop's thread.
    Hasil settings() const;
    Hasil server();
    Hasil clock() const;
    Hasil signIn();
    Hasil camera();
    Hasil microphone();
    Hasil streamServer() const;
    Hasil sound();
    Hasil disk() const;
    Hasil display() const;
    Hasil notifications() const;

private:
    void cetak(const Hasil &h) const;
    static Hasil perangkat(const QString &check, const QStringList &found, const QString &awal, const QString &tanpa);

    AppSettings m_settings;
    bool m_json;
    MediaModule m_media; // loaded by the first device check
    QByteArray m_date; // the server's Date header from the server check
    qint64 m_sentMs = 0;
};
