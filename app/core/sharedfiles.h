#pragma once
// The token file and the splash-animation switch in the documents directory.

#include "appexport.h"
#include "core/localfiles.h"

#include <QString>
#include <optional>

class APP_EXPORT SharedFiles {
public:
    static inline const QString kTokenFile = QStringLiteral("token.txt");
    static inline const QString kSplashFile = QStringLiteral("animasisplash");
    static inline const QString kNotifFile = QStringLiteral("notif");
    static inline const QString kStoreFile = QStringLiteral("notifikasi");
    // Names a stored picture must not take.
    static bool milikAplikasi(const QString &name);

    // Uses the platform's path service.
    SharedFiles();
    explicit SharedFiles(const LocalFiles &files);

    // Writes the token exactly as given, readable by its owner only.
    bool tokenWrite(const QString &token) const;
    // The token file's content; "" and makai = false when it cannot be read.
    QString tokenContent() const;
    // Reads the token without touching shared state; safe on any thread.
    std::optional<QString> readToken() const;

    // Sets aktifanimasisplash from the switch file (on unless it holds exactly "y").
    void ambilanimasisplash() const;
    // Writes the switch, then sets aktifanimasisplash; a failed write changes nothing.
    bool aturanimasisplash(bool on) const;

    // Sets aktifnotif from the notification switch file, by the same rule.
    void ambilnotif() const;

    // The notification store: loaded into Link at start-up when the file holds
    // a JSON array (otherwise the store stays empty), written whole after
    // changes; owner-only. A store file that exists but cannot be read (larger
    // than kMaxStore) is never overwritten: tksimpan() then reports false.
    static constexpr qint64 kMaxStore = 16 * 1024 * 1024;
    // What is written stays well under that: the oldest messages go first
    // beyond this many messages or bytes.
    static constexpr qsizetype kStoreEntries = 500;
    static constexpr qint64 kStoreBytes = 4 * 1024 * 1024;
    void tkload() const;
    bool tksimpan() const;
    QString documentPath(const QString &name) const { return m_files.documentPath(name); }

    // Removes what writes killed before they ended left behind in the
    // documents and temporary directories (see LocalFiles::hapusSisaTulisan),
    // and book copies a reader that never closed left in the cache (or, from
    // older versions, in the temporary directory), off the interface thread.
    void hapusSisaTulisan() const;
    // Whether `name` is one of the files the application writes.
    static bool namaDokumen(const QString &name);
    static bool namaSementara(const QString &name);
    // Copies of books fetched to be read now: "e-book-<id>.pdf".
    static bool namaSalinan(const QString &name);

    // A switch file is off only when it holds exactly "y".
    static bool switchIsOn(const std::optional<QByteArray> &content);

private:
    LocalFiles m_files;
};
