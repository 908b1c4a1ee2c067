#include "caption_ink.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

namespace kelvor::test {

namespace {

QImage picture(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void setCaption(QWidget* control, const QString& text) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    }
}

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The box of the pixels that differ between `drawn` and `bare`.
QRect changedBox(const QImage& drawn, const QImage& bare) {
    if (drawn.size() != bare.size()) {
        return {};
    }
    int strongest = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            strongest = std::max(strongest, difference(drawn.pixel(x, y), bare.pixel(x, y)));
        }
    }
    // A pixel a letter covers by less than a quarter is the faint fringe
    // antialiasing leaves beside a stroke, not part of a letter.
    QRect box;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const int changed = difference(drawn.pixel(x, y), bare.pixel(x, y));
            if (changed > 0 && 4 * changed >= strongest) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The ink of `control`'s caption, drawn as it is now.
QRect drawnInk(QWidget* control) {
    const QString text = captionText(control);
    if (text.isEmpty()) {
        return {};
    }
    const QImage drawn = picture(control);
    setCaption(control, QString());
    const QImage bare = picture(control);
    setCaption(control, text);
    return changedBox(drawn, bare);
}

// The control's own style, except that text is never clipped to the
// rectangle it is laid out in.
class UnclippedText : public QProxyStyle {
  public:
    explicit UnclippedText(const QString& style) : QProxyStyle(style) {}
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override {
        QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, palette, enabled, text,
                                  textRole);
    }
};

// The ink of `control`'s caption laid out as it is, but not clipped to its
// text's rectangle, and for a label with space to spare all round.
QRect uncutInk(QWidget* control) {
    constexpr int Spare = 16;
    UnclippedText unclipped(control->style()->name());
    QStyle* own = control->style() == QApplication::style() ? nullptr : control->style();
    control->setStyle(&unclipped);
    const QSize size = control->size();
    const QMargins margins = control->contentsMargins();
    const bool label = qobject_cast<QLabel*>(control) != nullptr;
    if (label) {
        control->setContentsMargins(margins + QMargins(Spare, Spare, Spare, Spare));
        control->resize(size + QSize(2 * Spare, 2 * Spare));
    }
    QRect ink = drawnInk(control);
    if (label) {
        control->setContentsMargins(margins);
        control->resize(size);
        ink.translate(-Spare, -Spare);
    }
    control->setStyle(own);
    return ink;
}

// Whether `label` draws its caption through the style as plain text, which
// UnclippedText can draw whole, rather than as a text document clipped to
// the label's contents.
bool drawnByStyle(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return !rich && !(label->textInteractionFlags() &
                      (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

QString box(const QRect& rect) {
    return QStringLiteral("%1,%2 %3 x %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

QString captionText(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->pixmap().isNull() ? label->text() : QString();
    }
    return {};
}

CaptionInk captionInk(QWidget* control) {
    CaptionInk ink;
    ink.drawn = drawnInk(control);
    ink.uncut = ink.drawn.isEmpty() ? QRect() : uncutInk(control);
    return ink;
}

QRect buttonTextRoom(const QWidget* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        option.text = push->text();
        if (push->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
    }
    // The outer row and column of pixels on each side are the edge.
    return button->rect().adjusted(1, 1, -1, -1) &
           button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QString inkMisfit(const QWidget* control, const CaptionInk& ink) {
    const QString size =
        QStringLiteral(" of %1 x %2 px").arg(control->width()).arg(control->height());
    if (ink.drawn.isEmpty()) {
        return QStringLiteral("no ink of its caption shows") + size;
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label != nullptr && !drawnByStyle(label)) {
        return QStringLiteral("drawn as a text document, whose cut ink this check cannot see");
    }
    // Ink may reach the edge (or a button's bevel) only where the text, drawn
    // without clipping, ends there too: a line set flush left starts on the
    // first column, descenders may end on the last row.
    const bool button = qobject_cast<const QPushButton*>(control) != nullptr;
    const QRect room = button ? buttonTextRoom(control) : control->rect();
    if (room.contains(ink.uncut)) {
        return {};
    }
    return QStringLiteral("ink %1 is cut: uncut it takes %2, past %3 %4")
               .arg(box(ink.drawn), box(ink.uncut),
                    button ? QStringLiteral("the text room") : QStringLiteral("the edge"),
                    box(room)) +
           size;
}

bool saveInkPicture(QWidget* control, const CaptionInk& ink, const QString& path) {
    constexpr int Scale = 8;
    const QImage drawn = picture(control);
    QImage large =
        drawn.scaled(drawn.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto enlarged = [](const QRect& rect) {
        return QRect(rect.topLeft() * Scale, rect.size() * Scale).adjusted(0, 0, -1, -1);
    };
    QPainter painter(&large);
    if (qobject_cast<QPushButton*>(control) != nullptr) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawRect(enlarged(buttonTextRoom(control)));
    }
    painter.setPen(QPen(Qt::red, 2));
    painter.drawRect(enlarged(ink.drawn));
    painter.end();
    return large.save(path, "PNG");
}

} // namespace kelvor::test
