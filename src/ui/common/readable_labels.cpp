/*
 * Collects a page's labels that have text, sorts them by position, and either chains them into the
 * Tab order or joins their texts into one string. Positions and texts are read at the moment of
 * the call, so labels should be placed and captioned before it.
 */
#include "readable_labels.h"

#include <algorithm>

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace kelvor {

namespace {

// The page's labels with text, also those on a canvas inside it, in reading
// order: top to bottom, then left to right.
QList<QLabel*> labelsOf(const QWidget* page) {
    QList<QLabel*> labels;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            labels.append(label);
        }
    }
    // A label on an inner canvas has coordinates relative to that canvas; mapping to the page
    // makes them comparable.
    const auto place = [page](const QLabel* label) { return label->mapTo(page, QPoint()); };
    std::stable_sort(labels.begin(), labels.end(), [&place](const QLabel* a, const QLabel* b) {
        const QPoint p = place(a);
        const QPoint q = place(b);
        // Rows are compared to the exact pixel: a label at y 41 comes after one at y 40, even if
        // it stands further left.
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    return labels;
}

} // namespace

void makeLabelsReadable(QWidget* page, QWidget* first) {
    QList<QWidget*> order;
    if (first != nullptr) {
        order.append(first);
    }
    for (QLabel* label : labelsOf(page)) {
        label->setFocusPolicy(Qt::TabFocus);
        // `first` may itself be a label and must not enter the chain twice.
        if (label != first) {
            order.append(label);
        }
    }
    // setTabOrder() links one pair, so the pairs overlap and run from front to back.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

QString labelsText(const QWidget* page) {
    QStringList texts;
    for (const QLabel* label : labelsOf(page)) {
        // Line breaks become single spaces, and a label of mere blanks becomes empty and is
        // dropped below.
        QString text = label->text().simplified();
        if (!text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace kelvor
