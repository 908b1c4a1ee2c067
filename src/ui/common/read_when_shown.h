#pragma once

class QWidget;

namespace kelvor {

// Each time `page` is shown, screen readers read its text (its labels in
// reading order) out at once, whatever has the focus.
void readWhenShown(QWidget* page);

} // namespace kelvor
