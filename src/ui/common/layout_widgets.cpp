/*
 * Builds labels and buttons at fixed pixel places and recolours widgets through their own
 * palettes. The new widgets belong to the parent they are given; the returned pointer is for
 * further setup. Colour changes go through setColour(), which alters one role in a copy of the
 * widget's palette, so the other roles keep their colours.
 */
#include "layout_widgets.h"

#include "legible_colour.h"
#include "upright_script.h"

#include <QLabel>
#include <QPushButton>

namespace kelvor {

QFont layoutFont(const char* family, qreal points, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, const QRect& where,
                 const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Left to itself, QLabel guesses the format and would draw a caption that looks like HTML as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    QFont face = font;
    // Decided once, from this caption; a later setText() does not revisit it.
    face.setItalic(font.italic() && !writtenUpright(caption));
    label->setFont(face);
    label->setGeometry(where);
    return label;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
    // A child widget does not paint its Window colour unless it fills its background.
    if (role == QPalette::Window) {
        widget->setAutoFillBackground(true);
    }
}

void setFixedBackground(QWidget* widget, const QColor& background) {
    const QColor desktopText = widget->palette().color(QPalette::WindowText);
    setColour(widget, QPalette::Window, background);
    // On white, near-white desktop text fails and black is taken; on a background too dark for
    // both, the result is white.
    setColour(widget, QPalette::WindowText,
              legibleTextColour(background, {desktopText, QColor(Qt::black)}));
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& where) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(where);
    return button;
}

} // namespace kelvor
