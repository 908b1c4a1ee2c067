#pragma once

#include "ui/common/application_title.h"

#include <QIcon>

namespace kelvor {

// The program's icon from the desktop's icon theme, where it is installed;
// the copy built into the program for a run from the build folder.
QIcon applicationIcon();

} // namespace kelvor
