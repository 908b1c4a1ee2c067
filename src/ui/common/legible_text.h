#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

#include <functional>

class QWidget;

namespace kelvor {

// The text colours a label would have, best first, given the palette of the
// window it is placed on.
using WantedTextColours = std::function<QList<QColor>(const QPalette& around)>;

// Gives `label` the first of the wanted colours that is legible on its
// parent's background (see legibleTextColour()), and again whenever the
// desktop's palette changes while the program runs (its dark style switched).
void keepTextLegible(QWidget* label, WantedTextColours wanted);

} // namespace kelvor
