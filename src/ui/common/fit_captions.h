#pragma once

#include <QStringList>

class QLabel;
class QWidget;

namespace kelvor {

// Lets the buttons and labels of `window` grow where a caption in the
// player's language needs more room than its place in the layout: a button
// widens about its centre, a label widens towards the layout's right edge
// and then takes more lines, pushing what stands below it down. Controls
// whose captions fit keep their places and sizes exactly, and in English
// every control does. Call once the window's controls have their captions
// and fonts.
void fitCaptions(QWidget* window);

// Lets `label`, empty until the game has something to say in it, grow as
// fitCaptions() would for each of `captions`, the texts it may show later.
// Call it before fitCaptions() for the label's window.
void fitLaterCaptions(QLabel* label, const QStringList& captions);

} // namespace kelvor
