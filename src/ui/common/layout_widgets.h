#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace kelvor {

// A font by family, size in points and style, as the window layouts name them.
QFont layoutFont(const char* family, qreal points, bool bold, bool italic = false);

// A plain-text label placed at `where` (pixels) that wraps its words within
// its width, as the labels of the layouts do.
QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, const QRect& where,
                 const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// Gives `widget` a colour of its own for `role`; a window colour also fills
// the widget's background.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Fills `widget` with a background colour of its own. Its text keeps the
// desktop's colour where that is legible on the background and turns black
// where it is not, as under a dark theme on a light background.
void setFixedBackground(QWidget* widget, const QColor& background);

// A push button placed at `where` (pixels).
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& where);

} // namespace kelvor
