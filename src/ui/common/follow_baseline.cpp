#include "follow_baseline.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>

namespace kelvor {

namespace {

// How far the first line's baseline lies below the top of the label's
// text, by the faces that line is drawn in.
qreal firstBaseline(const QLabel* label) {
    QTextLayout layout(label->text().section(QLatin1Char('\n'), 0, 0), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->contentsRect().width());
    layout.endLayout();
    return line.ascent();
}

// The same, when the line is drawn in the label's own face alone.
qreal layoutFaceBaseline(const QLabel* label) {
    return QFontMetricsF(label->font()).ascent();
}

} // namespace

void followBaseline(QLabel* follower, const QLabel* leader) {
    // Measured from the top of each label's text, less what the layout face
    // alone gives,
    // so that labels drawn in that face keep the places the layout gave them.
    const qreal below = (firstBaseline(leader) - layoutFaceBaseline(leader)) -
                        (firstBaseline(follower) - layoutFaceBaseline(follower));
    const int top = leader->y() + leader->contentsRect().top() - follower->contentsRect().top();
    follower->move(follower->x(), top + qRound(below));
}

} // namespace kelvor
