#pragma once

#include <QLoggingCategory>

// The language the game speaks: a desktop language passed over, and why.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
