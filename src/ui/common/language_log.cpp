/*
 * Defines the lcLanguage log category, which logging rules select as "kelvor.language".
 */
#include "language_log.h"

Q_LOGGING_CATEGORY(lcLanguage, "kelvor.language")
