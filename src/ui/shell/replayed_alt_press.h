#pragma once

class QObject;

namespace kelvor {

// With a screen reader running, an Alt key press reaches the menu bar once,
// as the player pressed it, not a second time when the screen reader hands it
// back late. `owner` keeps the filter that does so.
void ignoreReplayedAltPresses(QObject* owner);

} // namespace kelvor
