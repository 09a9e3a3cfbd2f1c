// Fuzz target: the exam document, as the entry request hands it to the exam screen.

#include "exam/dokumenujian.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto doc = DokumenUjian::baca(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (doc) {
        for (int n = 1; n <= doc->jumlah(); ++n)
            doc->soal(n).answers.size();
    }
    return 0;
}
