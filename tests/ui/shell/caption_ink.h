#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace kelvor::test {

// The words a control shows as its caption: a button's text, or a label's
// when it holds no picture; empty for anything else.
QString captionText(const QWidget* control);

// Where a control's caption leaves ink: the box of the pixels that change
// when the caption is taken away (and put back), as drawn, and as it would
// be drawn were nothing of it clipped, in the control's own coordinates.
// Both empty when the control draws no caption.
struct CaptionInk {
    QRect drawn;
    QRect uncut;
};
CaptionInk captionInk(QWidget* control);

// The part of a button its caption's ink must keep to: the style's contents,
// clear of the bevel and inside the outer edge.
QRect buttonTextRoom(const QWidget* button);

// Why `control`'s drawn caption is cut or runs into its bevel, or nothing
// when its ink keeps to the room it has.
QString inkMisfit(const QWidget* control, const CaptionInk& ink);

// Writes `control` enlarged, its ink box outlined (and a button's text room
// beside it), to `path` as a PNG; whether that worked.
bool saveInkPicture(QWidget* control, const CaptionInk& ink, const QString& path);

} // namespace kelvor::test
