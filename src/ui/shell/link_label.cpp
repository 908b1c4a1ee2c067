#include "link_label.h"

#include "ui/common/layout_widgets.h"
#include "ui/common/legible_colour.h"
#include "ui/common/message_box.h"

#include <QMouseEvent>
#include <QPalette>

#include <utility>

namespace kelvor {

LinkLabel::LinkLabel(LinkOpener opener, QWidget* parent)
    : QLabel(parent), opener_(std::move(opener)) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);

    // Pure blue on the background it is placed on, where that can be read;
    // on a dark background the desktop's link or text colour instead.
    const QPalette& around = palette();
    setColour(this, QPalette::WindowText,
              legibleTextColour(around.color(QPalette::Window),
                                {QColor(0, 0, 255), around.color(QPalette::Link),
                                 around.color(QPalette::WindowText)}));

    connect(this, &LinkLabel::clicked, this, [this] {
        // Without a browser or xdg-open a click would otherwise do nothing at all.
        if (!openLink(opener_, text())) {
            showMessage(window(),
                        tr("Nothing on this computer could open the address\n%1").arg(text()));
        }
    });
}

void LinkLabel::setAddress(const QString& address) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setText(address);
    adjustSize();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

} // namespace kelvor
