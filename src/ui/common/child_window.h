#pragma once

class QAction;
class QWidget;

namespace kelvor {

// Closes the window that holds `page` inside the frame, or the page itself
// when it stands alone.
void closeChildWindow(QWidget* page);

// Gives `page` the one-item menu "Exit" that closes it, also with the
// desktop's Close key (Ctrl+W) while the page is in front.
QAction* addExitMenu(QWidget* page);

} // namespace kelvor
