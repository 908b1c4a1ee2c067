/*
 * Fills its whole rectangle with one colour and lets mouse events through to the widgets beneath,
 * as if it were absent.
 */
#include "line_shape.h"

#include <QPainter>

namespace kelvor {

LineShape::LineShape(QPoint from, int length, int width, QColor colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(from.x(), from.y(), length, width);
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

} // namespace kelvor
