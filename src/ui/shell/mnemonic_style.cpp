/*
 * Watches Alt through an event filter on the whole application and answers the underline hint from
 * altHeld_; other hints go to the base style.
 */
#include "mnemonic_style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kelvor {

// Passing the style's name gives the proxy its own base instance; passing the application's style
// object would take ownership of it.
MnemonicStyle::MnemonicStyle(QWidget* widget)
    : QProxyStyle(QApplication::style()->name()), widget_(widget) {
    setParent(widget);
    widget->setStyle(this);
    qApp->installEventFilter(this);
}

int MnemonicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut) {
        return altHeld_ ? 1 : 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool MnemonicStyle::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && altHeld_ != press) {
        altHeld_ = press;
        widget_->update();
    } else if (event->type() == QEvent::ApplicationDeactivate && altHeld_) {
        // After Alt+Tab the release can go to another program, so deactivation counts as one.
        altHeld_ = false;
        widget_->update();
    }
    return QProxyStyle::eventFilter(watched, event);
}

} // namespace kelvor
