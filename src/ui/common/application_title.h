#pragma once

namespace kelvor {

// The program's title: the frame's caption and the caption of every message box.
inline constexpr char ApplicationTitle[] = "Kelvor";

// The name the desktop entry, the icons and the window share, so that task
// bars show the window under the entry's name and icon.
inline constexpr char DesktopEntryName[] = "io.github.kelvor.Kelvor";

} // namespace kelvor
