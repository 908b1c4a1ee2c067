#pragma once

class QWidget;

namespace kelvor {

// Names the application's desktop entry on the X11 window of `window`, as
// Wayland's app id does, so that KWin and other desktops tie the window to
// the entry (its name, icon and launcher) and not only by its class. Does
// nothing on another window system.
void nameDesktopEntryOnX11Window(QWidget& window);

} // namespace kelvor
