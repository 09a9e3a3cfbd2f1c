#pragma once

#include "appexport.h"

#include <QString>

// The one way to open a schedule's detail, by its identifier as text.
APP_EXPORT void bukajadwal(const QString &id);
