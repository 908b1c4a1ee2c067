#include "square_view.h"

#include "model/codes.h"
#include "square_drag.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace kelvor {

namespace {

QString squareName(int index) {
    return isBoardSquare(index) ? QStringLiteral("Square %1").arg(index)
                                : QStringLiteral("Palette slot %1").arg(index);
}

} // namespace

SquareView::SquareView(int index, const SquareDrag& dragFormat, QWidget* parent)
    : QWidget(parent), index_(index), dragFormat_(dragFormat) {
    setAcceptDrops(true);
    setAccessibleName(squareName(index_));
}

void SquareView::setPicture(const QPixmap& picture, const QString& subject) {
    picture_ = picture;
    setAccessibleName(subject.isEmpty() ? squareName(index_) + QStringLiteral(": no picture")
                                        : squareName(index_) + QStringLiteral(": ") + subject);
    update();
}

QMimeData* SquareView::dragData() const {
    return dragFormat_.mimeData(index_);
}

QSize SquareView::sizeHint() const {
    return {33, 33};
}

void SquareView::paintEvent(QPaintEvent*) {
    // Nothing but the picture: where it does not reach, the neighbour beneath
    // shows through, as the views overlap by one pixel.
    if (!picture_.isNull()) {
        QPainter(this).drawPixmap(0, 0, picture_);
    }
}

QPixmap SquareView::dragOutline() const {
    const qreal ratio = devicePixelRatioF();
    QPixmap outline(size() * ratio);
    outline.setDevicePixelRatio(ratio);
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    return outline;
}

void SquareView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press always starts a drag; the view itself stays where it is.
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData());
    drag->setPixmap(dragOutline());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

bool SquareView::acceptsDrop(const QMimeData* data) const {
    return isVisible() && dragFormat_.source(data).has_value();
}

void SquareView::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptsDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void SquareView::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptsDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void SquareView::dropEvent(QDropEvent* event) {
    const auto source = isVisible() ? dragFormat_.source(event->mimeData()) : std::nullopt;
    if (!source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit dropped(index_, *source);
}

} // namespace kelvor
