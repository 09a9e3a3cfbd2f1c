#pragma once
// The text of server HTML, read with a real HTML parser that loads nothing:
// no style sheet, picture or other resource a document names is ever opened.

#include "appexport.h"

#include <QString>

class APP_EXPORT HtmlText {
public:
    // Longer input is cut here, as the rendered blocks are.
    static constexpr qsizetype kMaxInput = 256 * 1024;

    // The text a reader sees: blocks and line breaks as line ends, runs of
    // white space as one blank, scripts, styles and the head left out.
    // `bodyOnly` reads the body alone, otherwise the whole document.
    static QString plain(const QString &html, bool bodyOnly);
};
