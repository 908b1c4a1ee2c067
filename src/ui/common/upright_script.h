#pragma once

#include <QString>

namespace kelvor {

// Whether `text` is written in a script whose faces have no italics (Chinese,
// Japanese, Korean, Arabic, Hebrew): slanting it would only synthesise a
// skewed copy, so such text stays upright where English is in italics.
bool writtenUpright(const QString& text);

} // namespace kelvor
