#pragma once

class QWidget;

namespace kelvor {

// Gives the program its icon once `window` has painted its first frame, or
// after a second if it is not painted by then (started minimised): the one of
// the desktop's icon theme where the game is installed, else the copy built
// into the program. Searching the icon themes and sending the icon at every
// size to the window system would otherwise hold that frame back, and nothing
// in it needs them.
void giveApplicationIconAfterFirstFrame(QWidget& window);

} // namespace kelvor
