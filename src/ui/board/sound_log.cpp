/*
 * Gives the lcSound logging category its one definition and its name.
 */
#include "sound_log.h"

Q_LOGGING_CATEGORY(lcSound, "kelvor.sound")
