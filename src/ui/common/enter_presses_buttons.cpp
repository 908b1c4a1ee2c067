/*
 * An event filter shared by the push buttons of a window turns a plain Enter or Return into a
 * click.
 */
#include "enter_presses_buttons.h"

#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace kelvor {

namespace {

class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, so that modifier alone is let through.
        if (button == nullptr || !enter || key->modifiers() & ~Qt::KeypadModifier ||
            button->isDefault() || key->isAutoRepeat()) {
            return false;
        }
        button->click();
        // Consumed, so a dialog around the button does not press its default button as well.
        return true;
    }
};

} // namespace

void pressButtonsWithEnter(QWidget* window) {
    // Owned by the window; buttons created after this call go without the filter.
    auto* filter = new EnterPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

} // namespace kelvor
