#include "replayed_alt_press.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

namespace kelvor {

namespace {

// Qt's AT-SPI bridge holds each key press until the screen reader has seen
// it, then posts a copy to the window. The menu bar has by then taken Alt
// from the live press (and a menu letter with it), but Qt treats a posted
// press as new input: it asks the focus widget for a shortcut override, and
// the menu bar counts a second Alt press. Released, that press moves the
// keyboard into the menu bar of whatever window is active by then (the
// board that Alt+S just opened), or takes it out again after a quick Alt
// tap. Only the menu letters' underlines, which see the press before this
// filter does, wait for a bare Alt press.
class ReplayedAltPressFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || event->spontaneous() || !watched->isWindowType()) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Alt || key == Qt::Key_Meta;
    }
};

} // namespace

void ignoreReplayedAltPresses(QObject* owner) {
    QCoreApplication::instance()->installEventFilter(new ReplayedAltPressFilter(owner));
}

} // namespace kelvor
