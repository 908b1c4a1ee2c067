#pragma once

#include <QIcon>

namespace kelvor {

// The name the desktop entry, the icons and the window share, so that task
// bars show the window under the entry's name and icon.
inline constexpr char DesktopEntryName[] = "io.github.kelvor.Kelvor";

// The program's icon from the desktop's icon theme, where it is installed;
// the copy built into the program for a run from the build folder.
QIcon applicationIcon();

} // namespace kelvor
