#pragma once

#include <QPixmap>
#include <QString>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace kelvor {

class ProgramFolder;

// Reads the pictures the square views show from the program's folder.
class PictureLoader {
  public:
    explicit PictureLoader(const ProgramFolder& folder);

    // The picture for `fileName`, read from the folder on every call. When the
    // file is missing or unreadable, the built-in picture of the same subject
    // stands in and the problem is logged, once per name for the loader's
    // life; a name that is none of the six pictures gives a null pixmap.
    // On a screen with `devicePixelRatio` above 1 the double-resolution file
    // beside it is read instead where there is one (see pictureFileFor).
    QPixmap load(const std::string& fileName, qreal devicePixelRatio = 1.0);

  private:
    const ProgramFolder& folder_;
    std::set<std::string> reported_;
};

// The file to read for picture `fileName` on a screen of `devicePixelRatio`,
// and the ratio it is drawn for: "<stem>@2x.<ext>" beside the picture (any
// letter case) when the ratio is above 1 and that file exists, else the
// picture's own file at ratio 1.
struct PictureFile {
    std::filesystem::path path;
    qreal devicePixelRatio = 1.0;
};
PictureFile pictureFileFor(const ProgramFolder& folder, const std::string& fileName,
                           qreal devicePixelRatio);

// The picture compiled into the program for one of the six names (any letter case).
QPixmap builtInSquarePicture(std::string_view fileName);

// What a palette slot shows until a move loads a file into it: its subject
// with a larger disc than the board pictures.
QPixmap paletteSlotPicture(int slot);

// What a picture shows, in words ("yellow piece on black", "empty red");
// empty for a name that is none of the six pictures.
QString pictureSubject(std::string_view fileName);

} // namespace kelvor
