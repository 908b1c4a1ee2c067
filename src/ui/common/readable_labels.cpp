#include "readable_labels.h"

#include <algorithm>

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace kelvor {

namespace {

QList<QLabel*> labelsOf(const QWidget* page) {
    QList<QLabel*> labels;
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) {
            labels.append(label);
        }
    }
    // Reading order: top to bottom, then left to right.
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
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
        if (label != first) {
            order.append(label);
        }
    }
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

QString labelsText(const QWidget* page) {
    QStringList texts;
    for (const QLabel* label : labelsOf(page)) {
        QString text = label->text().simplified();
        if (!text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace kelvor
