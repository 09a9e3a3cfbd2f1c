// Fuzz target: server HTML (questions, books, classes) through the cleaner
// and laid out as rich text then shows it, and answer options through the
// parser that reads their text. bench/fuzz bounds each input's time and the
// memory it may take (libFuzzer's -timeout and -rss_limit_mb).

#include "core/htmltext.h"
#include "ui/htmlbersih.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts for the layout
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    HtmlText::plain(HtmlText::plain(html, true), false);
    QTextDocument document;
    document.setHtml(HtmlBersih::bersihkan(html, QStringLiteral("zeva-gambar:")));
    document.setTextWidth(800);
    document.size();
    return 0;
}
