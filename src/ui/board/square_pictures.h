#pragma once

#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

namespace kelvor {

class AppFilePath;

// The picture a square view shows for `fileName`, read from the program's
// directory on every call. When the file is missing or unreadable, the
// built-in picture of the same subject stands in and the problem is reported
// once per name on standard error; a name that is none of the six pictures
// gives a null pixmap.
QPixmap loadSquarePicture(const AppFilePath& files, const std::string& fileName);

// The picture compiled into the program for one of the six names (any letter case).
QPixmap builtInSquarePicture(std::string_view fileName);

// What a palette slot shows until a move loads a file into it: its subject
// with a larger disc than the board pictures.
QPixmap paletteSlotPicture(int slot);

// What a picture shows, in words ("yellow piece on black", "empty red");
// empty for a name that is none of the six pictures.
QString pictureSubject(std::string_view fileName);

} // namespace kelvor
