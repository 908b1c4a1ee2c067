#include "fit_captions.h"

#include "desktop_language.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>

namespace kelvor {

namespace {

// Room kept free on each side of a button's caption.
constexpr int CaptionMargin = 2;

QString withoutMnemonic(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// How far the layout reaches to the right of `widget`, and so how far a
// label may widen: the rightmost edge of the controls beside it, or of the
// inside of a parent given a size of its own (a frame, a fixed canvas).
int layoutRight(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    int right = widget->geometry().right();
    if (parent->testAttribute(Qt::WA_Resized)) {
        right = std::max(right, parent->contentsRect().right());
    }
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        right = std::max(right, sibling->geometry().right());
    }
    return right;
}

void fitButton(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) +
                       2 * CaptionMargin;
    if (needed <= room.width()) {
        return;
    }
    QRect place = button->geometry();
    const int growth = needed - room.width();
    place.adjust(-(growth + 1) / 2, 0, growth / 2, 0);
    // Kept inside the window: shifted back from an edge it would cross.
    const int parentWidth = button->parentWidget()->width();
    if (place.left() < 0) {
        place.moveLeft(0);
    } else if (place.right() >= parentWidth && parentWidth > place.width()) {
        place.moveRight(parentWidth - 1);
    }
    button->setGeometry(place);
}

// The height the label's text needs at `width`, not counting the last line's descent.
int textHeight(const QLabel* label, int width) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QMargins margins = label->contentsMargins();
    const QRect room(0, 0, width - margins.left() - margins.right(), 1 << 16);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    return needed.height() - label->fontMetrics().descent() + margins.top() + margins.bottom();
}

int textWidth(const QLabel* label, int width) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QMargins margins = label->contentsMargins();
    const QRect room(0, 0, width - margins.left() - margins.right(), 1 << 16);
    return label->fontMetrics().boundingRect(room, flags, label->text()).width() + margins.left() +
           margins.right();
}

bool fits(const QLabel* label, const QSize& size) {
    return textWidth(label, size.width()) <= size.width() &&
           textHeight(label, size.width()) <= size.height();
}

// How far the ink of the first line of `label`'s text rises above the
// line's top, as the label lays it out.
int firstLineRise(const QLabel* label, int width) {
    const QMargins margins = label->contentsMargins();
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->wordWrap() ? width - margins.left() - margins.right() : 1 << 16);
    layout.endLayout();
    const QString first = label->text().mid(line.textStart(), line.textLength());
    const QRect ink = label->fontMetrics().tightBoundingRect(first);
    // Less than half a pixel above the line shows only as a faint fringe.
    return qRound(-ink.top() - line.ascent());
}

// An accent above a capital (Ż, Ó) may rise above the font's ascent, and so
// above the top edge of a label `width` wide: the text of a label set at its
// top moves down that far.
void makeRoomForAccents(QLabel* label, int width) {
    if (!(label->alignment() & Qt::AlignTop)) {
        return;
    }
    const int rise = firstLineRise(label, width);
    const QMargins margins = label->contentsMargins();
    if (rise > margins.top()) {
        label->setContentsMargins(margins.left(), rise, margins.right(), margins.bottom());
    }
}

void fitLabel(QLabel* label, int layoutRight) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) {
        return;
    }
    QRect place = label->geometry();
    if (!fits(label, place.size())) {
        const bool centred = label->alignment() & Qt::AlignHCenter;
        const int right = std::max(place.right(), layoutRight);
        // Wider first, as far as the layout reaches (a centred label about its centre).
        const int widest = centred
                               ? 2 * std::min(place.center().x(), right - place.center().x()) + 1
                               : right - place.left() + 1;
        int width = place.width();
        while (width < widest && !fits(label, QSize(width, place.height()))) {
            ++width;
        }
        if (centred) {
            place.adjust(-(width - place.width()) / 2, 0, 0, 0);
        }
        place.setWidth(width);
    }
    const int width = place.width();
    makeRoomForAccents(label, width);
    // Then as many lines as the text takes; what stood below moves down.
    const int height = std::max(place.height(), textHeight(label, width));
    const int growth = height - place.height();
    if (growth > 0) {
        const int oldBottom = place.bottom();
        for (QWidget* sibling :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != label && sibling->y() > oldBottom) {
                sibling->move(sibling->x(), sibling->y() + growth);
            }
        }
        place.setHeight(height);
    }
    label->setGeometry(place);
}

} // namespace

void fitLaterCaptions(QLabel* label, const QStringList& captions) {
    if (!speaksTranslation()) {
        return;
    }
    const int reach = layoutRight(label);
    for (const QString& caption : captions) {
        label->setText(caption);
        fitLabel(label, reach);
    }
    label->clear();
}

void fitCaptions(QWidget* window) {
    // English is the layout's own language: its controls keep their places
    // whatever fonts the desktop has.
    if (!speaksTranslation()) {
        return;
    }
    // Top to bottom, so that a label pushed down is measured where it ends up.
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    std::stable_sort(labels.begin(), labels.end(),
                     [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    // The layout's reach as it was drawn, before anything grows.
    QList<int> reach;
    for (const QLabel* label : labels) {
        reach.append(layoutRight(label));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        fitButton(button);
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        fitLabel(labels[i], reach[i]);
    }
}

} // namespace kelvor
