// The peers bench/peers measures the client against, built here:
//   peerwindow bare       a bare Qt Quick window (a rectangle and a text): the floor
//   peerwindow controls   a realistic Qt Quick Controls screen (header, list, form, buttons)
// At the first frame shown it prints "first-frame epoch-ms=N rss-kb=N" and ends.

#include "resident.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <csignal>
#include <cstdio>

namespace {
const char *kBare = R"(
import QtQuick
Window {
    width: 1024; height: 640; visible: true
    Rectangle { anchors.fill: parent; color: "#f3f8fe"
        Text { anchors.centerIn: parent; text: "ZEVA"; font.pixelSize: 32 } }
}
)";

const char *kControls = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1024; height: 640; visible: true
    header: ToolBar { Row { ToolButton { text: "<" } Label { text: "Jadwal Tes"; font.pixelSize: 20 } } }
    Row {
        anchors.fill: parent; anchors.margins: 16; spacing: 16
        ListView {
            width: 480; height: parent.height; spacing: 8; model: 20
            delegate: Frame { width: 480
                Column { Label { text: "Tes Bahasa Inggris " + index; font.bold: true }
                         Label { text: "5 Desember, 08:00-10:00" }
                         ProgressBar { value: index / 20; width: 300 }
                         Button { text: "Pilih Jadwal" } } }
        }
        Column { spacing: 12
            TextField { placeholderText: "Email"; width: 300 }
            TextField { placeholderText: "Kata sandi"; echoMode: TextInput.Password; width: 300 }
            CheckBox { text: "Ingat saya" }
            Switch { text: "Animasi" }
            ComboBox { model: ["Bahasa Indonesia", "English"]; width: 300 }
            Button { text: "Masuk"; highlighted: true; width: 300 }
            BusyIndicator { running: true }
        }
    }
}
)";
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const bool controls = app.arguments().value(1) == u"controls";
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            std::exit(1);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            std::printf("first-frame epoch-ms=%lld rss-kb=%ld\n", QDateTime::currentMSecsSinceEpoch(), residentKb());
            std::fflush(stdout);
            // PEER_STOP stops here, for reading the memory map from outside.
            if (qEnvironmentVariableIsSet("PEER_STOP"))
                std::raise(SIGSTOP);
            std::_Exit(0);
        }, Qt::DirectConnection);
    });
    engine.loadData(controls ? kControls : kBare);
    return app.exec();
}
