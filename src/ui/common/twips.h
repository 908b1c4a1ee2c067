#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kelvor {

// Window layouts are drawn in twips: 15 twips make one logical pixel, so Qt's
// device-pixel scaling keeps them in proportion on dense screens.
inline constexpr int TwipsPerPixel = 15;

constexpr int fromTwips(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}

inline QPoint twipsPoint(int left, int top) {
    return {fromTwips(left), fromTwips(top)};
}
inline QSize twipsSize(int width, int height) {
    return {fromTwips(width), fromTwips(height)};
}

} // namespace kelvor
