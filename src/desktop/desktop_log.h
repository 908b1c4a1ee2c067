#pragma once

#include <QLoggingCategory>

// What the program asked of the desktop's services and what it got.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
