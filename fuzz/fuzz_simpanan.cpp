// Fuzz target: the notification store file, read at start-up.

#include "core/link.h"
#include "core/localfiles.h"
#include "core/sharedfiles.h"
#include "notify/notifikasi.h"
#include "platform/services.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Answers both folder queries with the same directory, so the store is looked for where the input
// was written.
class DirPaths : public PathService {
public:
    QString dir;
    QString documentsDirectory() const override { return dir; }
    QString temporaryDirectory() const override { return dir; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Made once per process and reused by later inputs.
    static QTemporaryDir dir;
    static DirPaths paths;
    paths.dir = dir.path();
    QFile file(dir.filePath(SharedFiles::kStoreFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing flushes the buffered bytes before tkload reads the file.
    file.close();
    // Link outlives the call, so the previous input's list is cleared first.
    Link::instance().setNotifikasi({});
    SharedFiles(LocalFiles(&paths)).tkload();
    const QVariantList store = Link::instance().notifikasi();
    for (int i = 0; i < store.size(); ++i)
        NotifikasiState::adaHeader(store, i);
    return 0;
}
