/*
 * Chooses text colours by contrast ratio: sRGB channels are made linear, weighted into a
 * luminance, and the luminances of two colours are compared.
 */
#include "legible_colour.h"

#include <algorithm>
#include <cmath>

namespace kelvor {

namespace {

// Undoes the sRGB curve for a channel from 0 to 1; near black that curve is a straight line.
double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Taking the larger over the smaller makes the argument order irrelevant: black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor legibleTextColour(const QColor& background, const QList<QColor>& wanted) {
    for (const QColor& colour : wanted) {
        if (contrastRatio(colour, background) >= LegibleContrast) {
            return colour;
        }
    }
    // An empty `wanted` also ends here.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

} // namespace kelvor
