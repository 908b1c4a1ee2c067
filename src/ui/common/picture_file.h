#pragma once

#include "files/regular_file.h"

#include <QImage>
#include <QSize>

#include <string>

namespace kelvor {

// What reading one picture may cost. A file longer than `maxBytes`, or a
// picture of more than `maxPixels` pixels, is not decoded at all; a picture
// larger than `largestShown` is decoded scaled down to fit it, keeping its
// proportions, since it would never be shown larger.
struct PictureLimits {
    QSize largestShown;
    qint64 maxBytes;
    qint64 maxPixels;
};

// The picture in `file`, decoded completely within `limits`; a null image,
// with the reason in `problem`, when that cannot be.
QImage readPictureFile(const RegularFile& file, const PictureLimits& limits, std::string& problem);

} // namespace kelvor
