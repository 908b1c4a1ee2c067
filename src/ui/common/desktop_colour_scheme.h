#pragma once

class QObject;
class QPalette;

namespace kelvor {

// Follows the desktop's dark style (GNOME's "Dark style") where Qt does not
// read it itself (before Qt 6.5): while the settings portal says the desktop
// prefers dark windows and the platform's palette is a light one, the program
// draws with darkPalette(); otherwise with the platform's palette. The portal
// is asked without waiting, for as long as `owner` lives.
void followDesktopColourScheme(QObject& owner);

// Light text on dark grey, as GNOME's own dark style draws.
QPalette darkPalette();

} // namespace kelvor
