#pragma once

class QString;
class QWidget;

namespace kelvor {

// A modal box with the text, one OK button and the program's title as caption.
void showMessage(QWidget* parent, const QString& text);

} // namespace kelvor
