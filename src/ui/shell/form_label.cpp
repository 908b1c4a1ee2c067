/*
 * Makes the fonts and the word-wrapped labels from which the pages with fixed layouts are put
 * together.
 */
#include "form_label.h"

namespace kelvor {

QFont layoutFont(const QString& family, qreal points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QRect& where, const QFont& font,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Keeps Qt from guessing that a caption is rich text and reading its characters as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setFont(font);
    label->setGeometry(where);
    return label;
}

} // namespace kelvor
