#pragma once
// Parts of the application that are libraries of their own, loaded when first
// needed (so the program starts without what they link), from the folder the
// App library itself was loaded from.

#include "appexport.h"

#include <QFunctionPointer>

class APP_EXPORT AppModule {
public:
    // `symbol` of "lib<name>.so" beside the App library; nullptr, logged, when
    // the library or the symbol is missing. The library stays loaded.
    static QFunctionPointer resolve(const char *name, const char *symbol);
};
