#include "files_log.h"

Q_LOGGING_CATEGORY(lcFiles, "kelvor.files")
