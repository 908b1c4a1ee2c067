#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QWidget;

namespace kelvor {

// The keys of one of the desktop's standard commands: the desktop's own
// bindings first, so a player's rebinding applies, then `usual`, the key
// players of other desktop games expect, when the desktop binds it elsewhere.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& usual);

// Makes `keys` press `button` while `window` is in front, and names the
// first of them as the desktop writes it (e.g. "Ctrl+N") in the button's
// tool tip and in what screen readers say of it. Inside the main frame, Qt
// answers a child window's keys only while that child is the active one, so
// a window behind it never does.
void addButtonShortcut(QWidget* window, QAbstractButton* button, const QList<QKeySequence>& keys);

} // namespace kelvor
