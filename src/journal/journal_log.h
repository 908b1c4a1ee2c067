#pragma once

#include <QLoggingCategory>

// Problems with the last-move journal file.
Q_DECLARE_LOGGING_CATEGORY(lcJournal)
