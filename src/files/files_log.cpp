#include "files_log.h"

// Its messages are for finding a fault: off unless turned on.
Q_LOGGING_CATEGORY(lcFiles, "kelvor.files", QtInfoMsg)
