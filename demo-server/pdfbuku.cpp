/*
 * Writes a whole PDF document into one string. buat() lists the objects in number order, calls
 * isiHalaman() for each page's drawing operators, then joins everything while noting byte offsets
 * for the cross-reference table. Object numbers follow from position in the list, so the
 * references written as text hold only while the push order stays the same.
 */
#include "pdfbuku.h"

#include <cstdio>
#include <vector>

namespace pdfbuku {
namespace {

// A PDF string literal: backslash, parentheses and anything outside ASCII escaped.
std::string literal(const std::string &text)
{
    std::string out = "(";
    // Unsigned, so a byte such as 0xE9 compares as 233 and is written \351, not as a sign-extended
    // value.
    for (const unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 32 || c > 126) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += char(c);
        }
    }
    return out + ")";
}

std::string number(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

const char *const kBaris[] = {
    "Bacalah setiap soal dengan teliti sebelum memilih jawaban.",
    "Perhatikan kata kerja utama dan subjek dalam setiap kalimat.",
    "Catat kata kunci dari percakapan yang Anda dengar.",
    "Latihan rutin lima belas menit sehari lebih baik daripada",
    "belajar tiga jam sekali seminggu.",
};

std::string isiHalaman(const std::string &judul, int page, int pages, double w, double h)
{
    const double margin = w * 0.09;
    std::string s;
    // A thin frame and a header band.
    s += "0.85 0.9 0.96 rg " + number(margin) + " " + number(h - margin - 28) + " " + number(w - 2 * margin) + " 28 re f\n";
    s += "0.12 0.53 0.9 RG 1 w " + number(margin / 2) + " " + number(margin / 2) + " " + number(w - margin) + " "
         + number(h - margin) + " re S\n";
    s += "BT 0.2 0.28 0.31 rg /F2 12 Tf " + number(margin + 8) + " " + number(h - margin - 19) + " Td "
         + literal(judul) + " Tj ET\n";
    // The page number, large.
    const std::string nomor = std::to_string(page);
    // A bold Helvetica digit is about 0.56 of the font size wide, so half of that per digit
    // centres the number: at h 800 the size is 160 and 12 starts 89.6 left of the middle.
    const double besar = h / 5;
    s += "BT 0.12 0.53 0.9 rg /F2 " + number(besar) + " Tf " + number(w / 2 - besar * 0.28 * double(nomor.size())) + " "
         + number(h / 2) + " Td " + literal(nomor) + " Tj ET\n";
    // A few lines of text under it.
    double y = h / 2 - 30;
    for (const char *line : kBaris) {
        // Stops short of the footer at margin: with w 595 and h 300, y takes 120, 106 and 92, and
        // 78 falls under the limit of 83.55.
        if (y < margin + 30)
            break;
        s += "BT 0.22 0.28 0.31 rg /F1 9 Tf " + number(margin + 8) + " " + number(y) + " Td " + literal(line) + " Tj ET\n";
        y -= 14;
    }
    s += "BT 0.6 0.6 0.6 rg /F1 9 Tf " + number(w / 2 - 30) + " " + number(margin) + " Td "
         + literal("Halaman " + nomor + " dari " + std::to_string(pages)) + " Tj ET\n";
    return s;
}

} // namespace

std::string buat(const std::string &judul, int halaman, double width, double height)
{
    if (halaman < 1)
        halaman = 1;
    // Objects: 1 catalog, 2 pages, 3 and 4 fonts, then a page and its content per page.
    std::vector<std::string> objects;
    // Page i is object 5 + 2i and its content 6 + 2i, so two pages give kids 5 and 7 with contents
    // 6 and 8.
    std::string kids;
    for (int i = 0; i < halaman; ++i)
        kids += std::to_string(5 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Count " + std::to_string(halaman) + " /Kids [" + kids + "] >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (int i = 0; i < halaman; ++i) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(width) + " " + number(height)
                          + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents "
                          + std::to_string(6 + 2 * i) + " 0 R >>");
        const std::string content = isiHalaman(judul, i + 1, halaman, width, height);
        // Length counts only the content; its last operator line ends in a newline, which puts
        // endstream on a line of its own.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }

    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // The extra entry is object 0, the head of the free list.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets) {
        char entry[24];
        // Each entry must be exactly 20 bytes, newline included, because readers find an object's
        // entry by multiplying; the space before the newline makes up the count.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace pdfbuku
