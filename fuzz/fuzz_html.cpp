// Fuzz target: server HTML (questions, books, classes) through the cleaner
// that rich text then shows.

#include "ui/htmlbersih.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    HtmlBersih::bersihkan(html, QStringLiteral("zeva-gambar:"));
    return 0;
}
