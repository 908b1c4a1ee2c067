#pragma once

#include <QLoggingCategory>

// The winner's sound: why it was not played through the sound server.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
