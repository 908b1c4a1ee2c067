#pragma once

#include <QLoggingCategory>

// Looking through the program's folder for its files.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
