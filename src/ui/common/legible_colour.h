#pragma once

#include <QColor>
#include <QList>

#include <initializer_list>

namespace kelvor {

// The least contrast at which text stays readable for most people.
inline constexpr double LegibleContrast = 4.5;

// How far two colours stand apart in lightness, from 1 (the same) to 21
// (black and white), as accessibility guidelines measure it.
double contrastRatio(const QColor& first, const QColor& second);

// The first of `wanted` that is legible on `background`; where none is,
// black or white, whichever stands out more.
QColor legibleTextColour(const QColor& background, const QList<QColor>& wanted);
inline QColor legibleTextColour(const QColor& background, std::initializer_list<QColor> wanted) {
    return legibleTextColour(background, QList<QColor>(wanted));
}

} // namespace kelvor
