#pragma once
// Real PDF files for tests and benchmarks, drawn with QPdfWriter.

#include <QSizeF>
#include <QString>

// `pages` pages of `points` (width x height in points), each with its number
// written large. False when the file cannot be written.
bool tulisPdf(const QString &path, int pages, QSizeF points = QSizeF(595, 842));

// One scanned page: a photograph-like picture of `points` at 300 dpi with
// grain (it compresses badly, as scans do), heavy to draw.
bool tulisPdfPindaian(const QString &path, QSizeF points = QSizeF(595, 842));
