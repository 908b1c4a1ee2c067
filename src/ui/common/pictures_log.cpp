/*
 * Defines the lcPictures log category, which logging rules select as "kelvor.pictures".
 */
#include "pictures_log.h"

Q_LOGGING_CATEGORY(lcPictures, "kelvor.pictures")
