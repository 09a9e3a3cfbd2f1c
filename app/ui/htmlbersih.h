#pragma once
// HTML from the server made safe for Qt's rich text: parsed by an HTML5
// parser (gumbo), the tree walked with an allow-list of elements and
// attributes, and written out again. Nothing in the result can fetch
// anything but a picture over HTTPS; each picture is wrapped in a link to
// `pictureScheme` + its address, so that a tap on it can be reported.

#include "appexport.h"

#include <QString>

class APP_EXPORT HtmlBersih {
public:
    // Longer input is cut here before parsing: server texts are far shorter.
    static constexpr qsizetype kMaxInput = 256 * 1024;
    // Elements nested deeper than this are left out, their text kept.
    static constexpr int kMaxDepth = 64;

    static QString bersihkan(const QString &html, const QString &pictureScheme);
};
