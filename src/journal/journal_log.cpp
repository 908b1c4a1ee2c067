/*
 * Defines the logging category, which filter rules address as "kelvor.journal".
 */
#include "journal_log.h"

Q_LOGGING_CATEGORY(lcJournal, "kelvor.journal")
