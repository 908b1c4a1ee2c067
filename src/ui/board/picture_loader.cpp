/*
 * Finds, decodes and caches the pictures shown on the squares. A load picks the file that suits
 * the screen's density, takes its pixmap from the cache or decodes it anew, and turns to the
 * picture built into the program when that yields nothing. The cache is keyed by path and keeps
 * failed decodes too, so an unchanged broken file is not decoded again. Palette slots are painted
 * from their colour and occupant instead.
 */
#include "picture_loader.h"

#include "files/program_folder.h"
#include "files/regular_file.h"
#include "model/codes.h"
#include "model/palette.h"
#include "model/square_pictures.h"
#include "ui/common/picture_file.h"
#include "ui/common/pictures_log.h"
#include "ui/common/twips.h"

#include <QColor>
#include <QPainter>

namespace kelvor {

namespace {

constexpr int PictureSide = 32;
constexpr int PaletteDiscMargin = 2; // the board pictures leave about 5 pixels
// Qt's name for a picture drawn at twice the resolution: "YellowB@2x.bmp".
constexpr char DoubleResolutionSuffix[] = "@2x";

QColor fillColor(SquareColor color) {
    return color == SquareColor::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

// White ignores the square's colour; any other occupant is painted yellow, in a paler shade on red
// than on black.
QColor discColor(Occupant occupant, SquareColor color) {
    if (occupant == Occupant::White) {
        return QColor(255, 255, 255);
    }
    return color == SquareColor::Red ? QColor(255, 255, 128) : QColor(255, 255, 0);
}

// What one picture may cost: no more than the square shows (twice that for
// a double-resolution file), and no file or picture far beyond that.
PictureLimits squarePictureLimits(qreal devicePixelRatio) {
    constexpr int SquareViewSide = fromTwips(495);
    // decoded passes the ratio of the picked file, 1.0 or 2.0, and not the screen's, so a screen
    // at 1.5 without an "@2x" file still gets the single size.
    const int shown = SquareViewSide * (devicePixelRatio > 1.0 ? 2 : 1);
    constexpr qint64 MaxSide = 1024;
    // 16 << 20 is 16,777,216 bytes; the pixel limit below is 1024 * 1024 = 1,048,576.
    constexpr qint64 MaxBytes = 16 << 20;
    return {QSize(shown, shown), MaxBytes, MaxSide * MaxSide};
}

} // namespace

QPixmap builtInSquarePicture(std::string_view fileName) {
    const auto known = knownPictureName(fileName);
    if (!known) {
        return {};
    }
    // The path uses the known spelling, since resource names are case-sensitive and the caller's
    // letter case may differ.
    return QPixmap(QStringLiteral(":/squares/") +
                   QString::fromLatin1(known->data(), known->size()));
}

QPixmap paletteSlotPicture(Position slot) {
    if (!slot.isPaletteEntry()) {
        return {};
    }
    const PaletteSlot& entry = paletteSlot(slot);
    QPixmap picture(PictureSide, PictureSide);
    picture.fill(fillColor(entry.color));
    if (entry.occupant != Occupant::None) {
        // The painter ends with this block, so painting is finished before the pixmap is returned.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(discColor(entry.occupant, entry.color));
        const int diameter = PictureSide - 2 * PaletteDiscMargin;
        painter.drawEllipse(QRectF(PaletteDiscMargin, PaletteDiscMargin, diameter, diameter));
    }
    return picture;
}

PictureForDensity pictureForDensity(const ProgramFolder& folder, const std::string& fileName,
                                    qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const std::filesystem::path name(fileName);
        const std::filesystem::path dense =
            folder.file(name.stem().string() + DoubleResolutionSuffix + name.extension().string());
        std::error_code error;
        // With an error code a failed look-up counts as no file instead of throwing, and the
        // ordinary picture is used.
        if (std::filesystem::is_regular_file(dense, error)) {
            return {dense, 2.0};
        }
    }
    return {folder.file(fileName), 1.0};
}

PictureLoader::PictureLoader(const ProgramFolder& folder) : folder_(folder) {}

QPixmap PictureLoader::decoded(const PictureForDensity& picked, std::string& problem) {
    const std::filesystem::path& path = picked.path;
    // Only a regular file: a pipe or device of that name would block the window.
    const RegularFile file(path);
    if (!file.isOpen()) {
        problem = file.problem();
        // Without this, a file that vanished would leave its old pixmap in the cache.
        cache_.erase(path);
        return {};
    }
    const auto cached = cache_.find(path);
    if (cached != cache_.end() && cached->second.identity == file.identity()) {
        // The stored reason goes back with the picture, so a cached failure can still be
        // explained.
        problem = cached->second.problem;
        return cached->second.picture;
    }
    QPixmap picture = QPixmap::fromImage(
        readPictureFile(file, squarePictureLimits(picked.devicePixelRatio), problem));
    // Set once here, so that the squares share the cached pixels.
    picture.setDevicePixelRatio(picked.devicePixelRatio);
    cache_[path] = DecodedFile{picture, file.identity(), problem};
    return picture;
}

QPixmap PictureLoader::load(const std::string& fileName, qreal devicePixelRatio) {
    // Only the picked file is tried: if a dense file does not decode, the built-in picture
    // follows, not the ordinary file.
    const PictureForDensity file = pictureForDensity(folder_, fileName, devicePixelRatio);
    std::string problem;
    const QPixmap picture = decoded(file, problem);
    if (!picture.isNull()) {
        return picture;
    }
    const QPixmap builtIn = builtInSquarePicture(fileName);
    // Each unreadable file is reported once, however often it is shown.
    if (reported_.insert(file.path).second) {
        qCWarning(lcPictures, "cannot read the picture %s: %s%s", file.path.c_str(),
                  problem.c_str(),
                  builtIn.isNull() ? "" : "; showing the built-in picture instead");
    }
    return builtIn;
}

} // namespace kelvor
