#pragma once
// What the splash's first frame needs, begun on other threads while the main
// thread makes the window (creating a window loads the graphics driver, the
// longest single step of a start):
//  - the splash's logo, read by the bundled-picture provider;
//  - the font database and the default font's fallbacks, for which fontconfig
//    parses its whole configuration the first time;
//  - the root screen and the splash, loaded and compiled on the engine's
//    loader thread, where setSource and the first screen change find them.
// A child of the engine; destroying it waits for a read still running.

#include <QObject>
#include <QUrl>
#include <future>

class BundledImages;
class QQmlEngine;

class ReadAhead : public QObject {
    Q_OBJECT
public:
    ReadAhead(QQmlEngine &engine, BundledImages &images);
    ~ReadAhead() override;

    static QUrl rootScreenUrl();

private:
    // A thread of its own: Qt's pool is where the token is read, and that
    // read must not queue behind this one.
    std::future<void> m_fonts;
};
