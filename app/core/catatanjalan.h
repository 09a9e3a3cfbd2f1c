#pragma once
// The run log support can read: one file per run of the program in the
// user's state folder ($XDG_STATE_HOME/zevanta, owner-only), holding what
// the logging categories let through (warnings and the main steps; debug
// lines too where they are switched on). The last kDisimpan runs are kept,
// each at most kBatas bytes. Nothing secret is logged anywhere (the token,
// the stream key, passwords, answers), so nothing secret reaches it.

#include "appexport.h"

#include <QString>

class APP_EXPORT CatatanJalan {
public:
    static constexpr int kDisimpan = 5;
    static constexpr qint64 kBatas = 2 * 1024 * 1024;

    // $XDG_STATE_HOME/zevanta, or ~/.local/state/zevanta.
    static QString folderBawaan();
    // Opens this run's file in `folder` (made, owner-only), removes the
    // oldest runs beyond kDisimpan and sends every message there as well as
    // where it went before. False when the folder or file cannot be made.
    static bool mulai(const QString &folder = folderBawaan());
    // Stops writing and closes the file.
    static void selesai();
    // This run's file; "" when none is open.
    static QString berkas();
};
