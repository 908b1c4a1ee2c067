#pragma once

namespace kelvor {

// The program's title: the frame's caption and the caption of every message box.
inline constexpr char ApplicationTitle[] = "Kelvor";

} // namespace kelvor
