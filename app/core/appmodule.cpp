/*
 * Finds a function in a library lying beside this one, giving up with nullptr at the first step
 * that fails.
 */
#include "core/appmodule.h"

#include "core/log.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

QFunctionPointer AppModule::resolve(const char *name, const char *symbol)
{
    Dl_info self{};
    // dladdr on this function's own address names the file it was loaded from, whatever the
    // working directory.
    if (dladdr(reinterpret_cast<void *>(&AppModule::resolve), &self) == 0 || !self.dli_fname) {
        qCWarning(lcCore) << "the App library's folder is unknown; cannot load" << name;
        return nullptr;
    }
    // From /opt/a, the name "x" gives /opt/a/libx.so.
    const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath() + QStringLiteral("/lib")
        + QLatin1String(name) + QStringLiteral(".so");
    QLibrary library(path);
    if (!library.load()) {
        qCWarning(lcCore).noquote() << "cannot load" << path << ":" << library.errorString();
        return nullptr;
    }
    QFunctionPointer found = library.resolve(symbol);
    if (!found)
        qCWarning(lcCore) << "no" << symbol << "in" << path;
    return found;
}
