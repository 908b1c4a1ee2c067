#pragma once

#include <QString>

class QWidget;

namespace kelvor {

// The labels of `page` become Tab stops in reading order after `first`
// (a click still never focuses them), so a screen reader reads the page's
// text from the keyboard. A page opens with the focus on the first control
// it created.
void makeLabelsReadable(QWidget* page, QWidget* first);

// The text of the page's labels in reading order, one sentence each.
QString labelsText(const QWidget* page);

} // namespace kelvor
