#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace kelvor {

// Shows `text` in a box with one OK button and the program's title as its
// caption, modal to the whole program, and returns at once: whoever must act
// after the player has read it connects to the box's finished() signal. The
// box deletes itself once dismissed.
QMessageBox* showMessage(QWidget* parent, const QString& text);

} // namespace kelvor
