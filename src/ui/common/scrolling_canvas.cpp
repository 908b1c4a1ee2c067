#include "scrolling_canvas.h"

#include "twips.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace kelvor {

namespace {

// Room left beside the right-most and below the lowest control.
constexpr int MarginTwips = 240;

} // namespace

void showScrolling(QWidget* page, QWidget* canvas) {
    const int margin = fromTwips(MarginTwips);
    const QRect reach = canvas->childrenRect();
    canvas->setMinimumSize(reach.right() + 1 + margin, reach.bottom() + 1 + margin);
    canvas->setAutoFillBackground(false);

    QScrollArea* area = addScrollArea(page, canvas);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
}

QScrollArea* addScrollArea(QWidget* page, QWidget* canvas) {
    auto* area = new QScrollArea(page);
    area->setFrameShape(QFrame::NoFrame);
    // Neither a Tab stop nor taking the focus from a click; Tab to a control
    // out of sight scrolls it into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(canvas);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

} // namespace kelvor
