#pragma once
// Connects core's requests for feedback to the overlay, the dialogs and
// navigation of this layer.

#include "appexport.h"

namespace UiFeedback {
APP_EXPORT void install();
}
