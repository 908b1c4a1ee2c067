#pragma once

class QLabel;

namespace kelvor {

// Moves `follower`, a label that goes on with `leader`'s first line, up or
// down so that both stand on one baseline (the two were laid out at one
// height). Text in a taller fallback face
// (Japanese, Chinese, Korean) lowers a line's baseline below the layout
// face's; labels in the layout face alone keep their places.
void followBaseline(QLabel* follower, const QLabel* leader);

} // namespace kelvor
