#include "legible_text.h"

#include "layout_widgets.h"
#include "legible_colour.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace kelvor {

namespace {

class LegibleTextKeeper : public QObject {
  public:
    LegibleTextKeeper(QWidget* label, WantedTextColours wanted)
        : QObject(label), label_(label), wanted_(std::move(wanted)) {
        apply();
        label->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // The desktop's palette reaches the label as a change of its own;
        // looked at once every widget, the parent too, has taken it.
        if (event->type() == QEvent::PaletteChange) {
            QTimer::singleShot(0, this, [this] { apply(); });
        }
        return false;
    }

  private:
    void apply() {
        const QWidget* parent = label_->parentWidget();
        const QPalette around = parent != nullptr ? parent->palette() : QApplication::palette();
        const QColor text = legibleTextColour(around.color(QPalette::Window), wanted_(around));
        // Setting it changes the label's palette again.
        if (label_->palette().color(QPalette::WindowText) != text) {
            setColour(label_, QPalette::WindowText, text);
        }
    }

    QWidget* label_;
    WantedTextColours wanted_;
};

} // namespace

void keepTextLegible(QWidget* label, WantedTextColours wanted) {
    new LegibleTextKeeper(label, std::move(wanted));
}

} // namespace kelvor
