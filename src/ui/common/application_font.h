#pragma once

namespace kelvor {

// Maps the two faces the layouts were drawn for to installed faces of the
// same metrics, and makes the sans-serif one at 8.25 points the default font
// of every control, menu and message box that has none of its own, so the
// program looks the same whatever fonts the system happens to have. Call it
// once the application object exists.
void useLayoutFonts();

} // namespace kelvor
