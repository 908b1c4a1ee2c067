#pragma once

class QScrollArea;
class QWidget;

namespace kelvor {

// Shows `canvas`, a fixed layout of controls, inside `page`: the canvas
// fills the page and keeps at least the size its controls reach, so a page
// smaller than the layout (a small or highly scaled screen) shows scroll bars
// instead of cutting controls off. The page's own background shows through.
void showScrolling(QWidget* page, QWidget* canvas);

// The scroll area both use: `canvas` in it, filling `page`, with no frame
// and no Tab stop of its own.
QScrollArea* addScrollArea(QWidget* page, QWidget* canvas);

} // namespace kelvor
