#include "picture_loader.h"

#include "journal/program_folder.h"
#include "model/codes.h"
#include "model/palette.h"
#include "model/square_pictures.h"

#include <QColor>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <QLoggingCategory>

namespace kelvor {

Q_LOGGING_CATEGORY(lcPictures, "kelvor.pictures")

namespace {

constexpr int PictureSide = 32;
constexpr int PaletteDiscMargin = 2; // the board pictures leave about 5 pixels
// Qt's name for a picture drawn at twice the resolution: "YellowB@2x.bmp".
constexpr char DoubleResolutionSuffix[] = "@2x";

QColor fillColor(int color) {
    return color == ColorRed ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

QColor discColor(int occupant, int color) {
    if (occupant == WhitePiece) {
        return QColor(255, 255, 255);
    }
    return color == ColorRed ? QColor(255, 255, 128) : QColor(255, 255, 0);
}

} // namespace

QPixmap builtInSquarePicture(std::string_view fileName) {
    const auto known = knownImageName(fileName);
    if (!known) {
        return {};
    }
    return QPixmap(QStringLiteral(":/squares/") +
                   QString::fromLatin1(known->data(), known->size()));
}

QPixmap paletteSlotPicture(int slot) {
    if (!isPaletteSlot(slot)) {
        return {};
    }
    const PaletteSlot& entry = paletteSlot(slot);
    QPixmap picture(PictureSide, PictureSide);
    picture.fill(fillColor(entry.color));
    if (entry.occupant != NoPiece) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(discColor(entry.occupant, entry.color));
        const int diameter = PictureSide - 2 * PaletteDiscMargin;
        painter.drawEllipse(QRectF(PaletteDiscMargin, PaletteDiscMargin, diameter, diameter));
    }
    return picture;
}

PictureFile pictureFileFor(const ProgramFolder& folder, const std::string& fileName,
                           qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const std::filesystem::path name(fileName);
        const std::filesystem::path dense =
            folder.file(name.stem().string() + DoubleResolutionSuffix + name.extension().string());
        std::error_code error;
        if (std::filesystem::is_regular_file(dense, error)) {
            return {dense, 2.0};
        }
    }
    return {folder.file(fileName), 1.0};
}

PictureLoader::PictureLoader(const ProgramFolder& folder) : folder_(folder) {}

QPixmap PictureLoader::load(const std::string& fileName, qreal devicePixelRatio) {
    const PictureFile file = pictureFileFor(folder_, fileName, devicePixelRatio);
    const QString qtPath = QString::fromStdString(file.path.string());
    // Only a regular file: a pipe or device of that name would block the window.
    QImage image;
    if (QFileInfo(qtPath).isFile()) {
        image = QImageReader(qtPath).read();
    }
    if (!image.isNull()) {
        image.setDevicePixelRatio(file.devicePixelRatio);
        return QPixmap::fromImage(image);
    }
    const QPixmap builtIn = builtInSquarePicture(fileName);
    // Each unreadable file is reported once, however often it is shown.
    if (reported_.insert(fileName).second) {
        qCWarning(lcPictures, "cannot read the picture %s%s", qUtf8Printable(qtPath),
                  builtIn.isNull() ? "" : "; showing the built-in picture instead");
    }
    return builtIn;
}

QString pictureSubject(std::string_view fileName) {
    const SquarePicture* picture = pictureNamed(fileName);
    return picture
               ? QString::fromLatin1(picture->subject.data(), qsizetype(picture->subject.size()))
               : QString();
}

} // namespace kelvor
