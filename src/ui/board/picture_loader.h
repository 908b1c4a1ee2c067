#pragma once

#include "files/regular_file.h"
#include "model/position.h"

#include <QPixmap>
#include <QString>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kelvor {

class ProgramFolder;

// The file to read for picture `fileName` on a screen of `devicePixelRatio`,
// and the ratio it is drawn for: "<stem>@2x.<ext>" beside the picture (any
// letter case) when the ratio is above 1 and that file exists, else the
// picture's own file at ratio 1.
struct PictureForDensity {
    std::filesystem::path path;
    qreal devicePixelRatio = 1.0;
};
PictureForDensity pictureForDensity(const ProgramFolder& folder, const std::string& fileName,
                                    qreal devicePixelRatio);

// Reads the pictures the square views show from the program's folder.
class PictureLoader {
  public:
    explicit PictureLoader(const ProgramFolder& folder);

    // The picture for `fileName` from the folder. Each file is decoded once
    // and shared by every square that shows it, and decoded again only when
    // it changes or is replaced (see FileIdentity). On a screen with
    // `devicePixelRatio` above 1 the double-resolution file beside it is
    // shown instead where there is one (see pictureForDensity). When the file is
    // missing, unreadable or does not decode completely, the built-in picture
    // of the same subject stands in and the problem is logged, once per file
    // for the loader's life; a name that is none of the six pictures gives a
    // null pixmap.
    QPixmap load(const std::string& fileName, qreal devicePixelRatio = 1.0);

  private:
    // A file as last decoded; a null pixmap when it could not be.
    struct DecodedFile {
        QPixmap picture;
        FileIdentity identity;
        std::string problem; // why it could not be decoded
    };

    // The decoded picture of `file`, from the cache while the file is
    // unchanged; a null pixmap, with the reason in `problem`, when it cannot be read.
    QPixmap decoded(const PictureForDensity& file, std::string& problem);

    const ProgramFolder& folder_;
    std::map<std::filesystem::path, DecodedFile> cache_;
    std::set<std::filesystem::path> reported_;
};

// The picture compiled into the program for one of the six names (any letter case).
QPixmap builtInSquarePicture(std::string_view fileName);

// What a palette slot shows until a move loads a file into it: its subject
// with a larger disc than the board pictures.
QPixmap paletteSlotPicture(Position slot);

} // namespace kelvor
