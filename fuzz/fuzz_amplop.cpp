// Fuzz target: an answer as the request layer reads it: the body decoded by
// the charset its content type names, then the result envelope. The first
// line of the input is the content type, the rest the body.

#include "core/hasil.h"
#include "core/serverapi.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = input.indexOf('\n');
    const QByteArray type = nl < 0 ? QByteArray() : input.left(nl);
    const QByteArray body = nl < 0 ? input : input.mid(nl + 1);
    const auto text = ServerApi::decodeBody(body, type);
    if (text) {
        const Hasil hasil(QJsonDocument::fromJson(text->toUtf8()).object());
        hasil.title();
    }
    return 0;
}
