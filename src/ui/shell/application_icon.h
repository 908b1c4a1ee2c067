#pragma once

#include "ui/common/application_title.h"

#include <QIcon>

class QWidget;

namespace kelvor {

// The program's icon from the desktop's icon theme, where it is installed;
// the copy built into the program for a run from the build folder.
QIcon applicationIcon();

// Gives the program applicationIcon() once `window` has painted its first
// frame, or after a second if it is not painted by then (started minimised).
// Searching the icon themes and sending the icon at every size to the window
// system would otherwise hold that frame back, and nothing in it needs them.
void giveApplicationIconAfterFirstFrame(QWidget& window);

} // namespace kelvor
