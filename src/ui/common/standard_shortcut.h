#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QAction;
class QWidget;

namespace kelvor {

// The keys of one of the desktop's standard commands: the desktop's own
// bindings first, so a player's rebinding applies, then `usual`, the key
// players of other desktop games expect, when the desktop binds it elsewhere.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& usual);

// The first of `keys` as the desktop writes it, e.g. "Ctrl+N".
QString shortcutText(const QList<QKeySequence>& keys);

// Gives the menu item of a child window `keys` that act only while the focus
// is inside that window, so a window behind it does not answer them.
void setWindowItemKeys(QAction* item, const QList<QKeySequence>& keys);

// Makes `keys` press `button` while the focus is inside `window`, and names
// the shortcut in the button's tool tip and in what screen readers say of it.
void addButtonShortcut(QWidget* window, QAbstractButton* button, const QList<QKeySequence>& keys);

} // namespace kelvor
