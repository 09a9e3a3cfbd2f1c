#pragma once
// Sends this device's push token to the server; silent, the answer is not used.

#include "appexport.h"

class APP_EXPORT PushToken {
public:
    // Every time the home screen opens.
    static void firebasetoken();
    // At start-up while signed in.
    static void sendfirebasetoken();
};
