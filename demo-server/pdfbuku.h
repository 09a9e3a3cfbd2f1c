#pragma once
// Makes the stand-in's ebooks: real PDF files of any number of pages, each
// page with the book's title, its page number and a few lines of text.

#include <string>

namespace pdfbuku {
// `width` and `height` in points.
std::string buat(const std::string &judul, int halaman, double width = 420, double height = 595);
} // namespace pdfbuku
