#include "application_font.h"

#include "fonts.h"
#include "layout_widgets.h"

#include <QApplication>
#include <QFont>

namespace kelvor {

namespace {
// The size the captions were laid out for.
constexpr qreal DefaultPoints = 8.25;
} // namespace

void useLayoutFonts() {
    // Liberation Sans and Serif have the metrics of the faces the layouts name.
    QFont::insertSubstitution(QString::fromLatin1(SansSerifFamily),
                              QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(SerifFamily), QStringLiteral("Liberation Serif"));
    QApplication::setFont(layoutFont(SansSerifFamily, DefaultPoints, false));
}

} // namespace kelvor
