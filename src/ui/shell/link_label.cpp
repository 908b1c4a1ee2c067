#include "link_label.h"

#include "ui/common/layout_widgets.h"
#include "ui/common/legible_text.h"
#include "ui/common/message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStringDecoder>
#include <QUrl>

#include <utility>

namespace kelvor {

namespace {

class LinkInterface : public QAccessibleWidget {
  public:
    explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

// The address as a player would type it: a file address's path without the
// percent escapes a folder named with "#", "%" or "?" needs, where its bytes
// are text; any other address as it is.
QString shownAddress(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || !url.isLocalFile() || url.hasQuery() || url.hasFragment()) {
        return address;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString path =
        utf8(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return utf8.hasError() ? address : QStringLiteral("file://") + path;
}

QAccessibleInterface* linkInterface(const QString&, QObject* object) {
    auto* link = dynamic_cast<LinkLabel*>(object);
    return link != nullptr ? new LinkInterface(link) : nullptr;
}

} // namespace

LinkLabel::LinkLabel(LinkOpener opener, QWidget* parent)
    : QLabel(parent), opener_(std::move(opener)) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(linkInterface);
        return true;
    }();
    Q_UNUSED(accessible);

    // Pure blue on the background it is placed on, where that can be read;
    // on a dark background the desktop's link or text colour instead.
    keepTextLegible(this, [](const QPalette& around) {
        return QList<QColor>{QColor(0, 0, 255), around.color(QPalette::Link),
                             around.color(QPalette::WindowText)};
    });

    connect(this, &LinkLabel::clicked, this, [this] {
        // Without a browser or xdg-open a click would otherwise do nothing at all.
        // The address behind the text shown, unless the text was changed.
        const QString address = text() == shownAddress(address_) ? address_ : text();
        if (!openLink(opener_, address)) {
            showMessage(window(),
                        tr("Nothing on this computer could open the address\n%1").arg(text()));
        }
    });
}

void LinkLabel::setAddress(const QString& address) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    address_ = address;
    setText(shownAddress(address));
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

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace kelvor
