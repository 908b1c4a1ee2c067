#pragma once

class QWidget;

namespace kelvor {

// Enter and Return press the focused push button among the children of
// `window`, as Space does; a window's own default button keeps its meaning.
void pressButtonsWithEnter(QWidget* window);

} // namespace kelvor
