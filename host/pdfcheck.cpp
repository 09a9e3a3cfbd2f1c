// zevanta-pdfcheck FILE: opens a book as the reader will, and draws its first
// page small, in a process of its own that the reader can stop. A damaged
// book can hang the PDF engine for good (a page tree that lists itself); the
// reader runs this first, with a time limit, and opens only a book that
// passed. Exits 0 when the book opens with pages, 1 when it does not.

#include <QCoreApplication>
#include <QPdfDocument>
#include <QSize>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QPdfDocument doc;
    if (doc.load(QString::fromLocal8Bit(argv[1])) != QPdfDocument::Error::None || doc.pageCount() < 1)
        return 1;
    return doc.render(0, QSize(32, 32)).isNull() ? 1 : 0;
}
