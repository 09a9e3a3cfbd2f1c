#pragma once
// Logging categories, one per part of the program. Debug lines are off by
// default; switch them on with QT_LOGGING_RULES, e.g.
//   QT_LOGGING_RULES="zevanta.*.debug=true"      everything
//   QT_LOGGING_RULES="zevanta.api.debug=true"    requests and answers
// The sign-in token and the stream key are never written to any of them.

#include "appexport.h"

#include <QLoggingCategory>

APP_EXPORT const QLoggingCategory &lcApi();
APP_EXPORT const QLoggingCategory &lcCore();
APP_EXPORT const QLoggingCategory &lcUi();
APP_EXPORT const QLoggingCategory &lcShell();
APP_EXPORT const QLoggingCategory &lcHome();
APP_EXPORT const QLoggingCategory &lcSignin();
APP_EXPORT const QLoggingCategory &lcSchedule();
APP_EXPORT const QLoggingCategory &lcClasses();
APP_EXPORT const QLoggingCategory &lcProfile();
APP_EXPORT const QLoggingCategory &lcNotify();
APP_EXPORT const QLoggingCategory &lcExam();
APP_EXPORT const QLoggingCategory &lcCamera();
APP_EXPORT const QLoggingCategory &lcResults();
APP_EXPORT const QLoggingCategory &lcContent();
APP_EXPORT const QLoggingCategory &lcHost();
