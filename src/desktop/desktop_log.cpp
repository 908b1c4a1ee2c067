#include "desktop_log.h"

// A desktop without a portal is no fault: its messages are off unless turned on.
Q_LOGGING_CATEGORY(lcDesktop, "kelvor.desktop", QtWarningMsg)
