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

// The marks lie in a band this wide along the picture's edge, where every
// picture shows the square's colour, so the piece stays fully visible.
constexpr qreal MarkBand = 2.0;
constexpr qreal DashLength = 3.0;
// Light and dark together stand out on red, black, yellow and white alike.
const QColor MarkLight(255, 255, 255);
const QColor MarkDark(0, 0, 0);
const QColor LiftedColor(0, 255, 255);

// A one-pixel ring `inset` pixels in from the edge of `area`.
QRectF ring(const QRectF& area, qreal inset) {
    const qreal middle = inset + 0.5;
    return area.adjusted(middle, middle, -middle, -middle);
}

void drawDashedRing(QPainter& painter, const QRectF& area, qreal inset, const QColor& first,
                    const QColor& second) {
    QPen pen(second, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(ring(area, inset));
    pen.setColor(first);
    pen.setDashPattern({DashLength, DashLength});
    painter.setPen(pen);
    painter.drawRect(ring(area, inset));
}

void drawSolidRing(QPainter& painter, const QRectF& area, qreal inset, const QColor& color) {
    QPen pen(color, 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(ring(area, inset));
}

// The square's number, by which tools and the inspection aids know it.
QString squareNumber(Position position) {
    //: A square's number on the board, 0 to 63, told to screen readers.
    return position.isBoardSquare() ? SquareView::tr("square %1").arg(position.number())
                                    //: A hidden helper square nobody sees; %1 is its number.
                                    : SquareView::tr("palette slot %1").arg(position.number());
}

} // namespace

SquareView::SquareView(Position position, const SquareDrag& dragFormat, QWidget* parent)
    : QWidget(parent), position_(position), dragFormat_(dragFormat) {
    setAcceptDrops(true);
    // The keyboard gives the focus (see BoardKeyboard); a click never does.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("no picture"));
    setAccessibleDescription(squareNumber(position_));
}

void SquareView::setPicture(const QPixmap& picture, const QString& subject) {
    picture_ = picture;
    // The name says what stands there; the number is in the description.
    setAccessibleName(subject.isEmpty() ? tr("no picture") : subject);
    update();
}

void SquareView::setLifted(bool lifted) {
    if (lifted_ == lifted) {
        return;
    }
    lifted_ = lifted;
    setAccessibleDescription(
        lifted_ ? //: Added to a square's number while its piece is lifted with the keyboard.
            tr("%1, lifted").arg(squareNumber(position_))
                : squareNumber(position_));
    update();
}

QMimeData* SquareView::dragData() const {
    return dragFormat_.mimeData(position_);
}

QSize SquareView::sizeHint() const {
    return {33, 33};
}

void SquareView::paintEvent(QPaintEvent*) {
    // Nothing but the picture and the marks: where the picture does not
    // reach, the neighbour beneath shows through, as the views overlap by one pixel.
    QPainter painter(this);
    if (!picture_.isNull()) {
        // A picture without a double-resolution file is scaled smoothly on dense screens.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, picture_);
    }
    paintMarks(painter);
}

void SquareView::paintMarks(QPainter& painter) const {
    const bool focused = hasFocus();
    if (!focused && !lifted_) {
        return;
    }
    const QRectF area = picture_.isNull() ? QRectF(rect())
                                          : QRectF(QPointF(0, 0), picture_.deviceIndependentSize());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The outer ring: dashed light and dark for the focus, dark for a lifted
    // piece alone. The inner ring: bright cyan for a lifted piece, else the
    // focus dashes once more, the other way round.
    if (focused) {
        drawDashedRing(painter, area, 0, MarkLight, MarkDark);
    } else {
        drawSolidRing(painter, area, 0, MarkDark);
    }
    if (lifted_) {
        drawSolidRing(painter, area, MarkBand - 1, LiftedColor);
    } else {
        drawDashedRing(painter, area, MarkBand - 1, MarkDark, MarkLight);
    }
}

void SquareView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SquareView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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
    receiveDrop(*source);
}

void SquareView::receiveDrop(Position source) {
    emit moveRequested(Move{.from = source, .to = position_});
}

} // namespace kelvor
