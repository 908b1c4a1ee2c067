#include "standard_shortcut.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

namespace kelvor {

QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (!keys.contains(usual)) {
        keys.append(usual);
    }
    return keys;
}

void addButtonShortcut(QWidget* window, QAbstractButton* button, const QList<QKeySequence>& keys) {
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);

    const QString text = keys.value(0).toString(QKeySequence::NativeText);
    //: A button's tool tip: its caption, then its shortcut key in brackets.
    button->setToolTip(
        QCoreApplication::translate("StandardShortcut", "%1 (%2)").arg(button->text(), text));
    //: Told to screen readers; %1 is a key such as Ctrl+N.
    button->setAccessibleDescription(
        QCoreApplication::translate("StandardShortcut", "Shortcut: %1").arg(text));
}

} // namespace kelvor
