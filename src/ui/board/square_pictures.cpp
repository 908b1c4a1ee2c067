/*
 * Loads a square's picture by file name and gives the words for what it shows. A load reads the
 * file anew each time; when nothing can be decoded, it takes the picture built into the program
 * and reports the file on the error stream. The built-in pictures and the words exist only for
 * known names, and other names give an empty result. Palette slots are painted from their colour
 * and occupant.
 */
#include "square_pictures.h"

#include "game/app_file_path.h"
#include "game/codes.h"
#include "game/palette.h"
#include "game/square_images.h"

#include <QColor>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <iostream>
#include <set>

namespace kelvor {

namespace {

constexpr int PictureSide = 32;
constexpr int PaletteDiscMargin = 2; // the board pictures leave about 5 pixels

QColor fillColor(int color) {
    return color == ColorRed ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

QColor discColor(int occupant, int color) {
    if (occupant == WhitePiece) {
        return QColor(255, 255, 255);
    }
    return color == ColorRed ? QColor(255, 255, 128) : QColor(255, 255, 0);
}

// Each unreadable file is reported once per run, however often it is shown.
void reportOnce(const std::string& fileName, const std::string& path, bool hasBuiltIn) {
    // The set lasts until the program ends and holds file names, not paths, so the same name in
    // another folder is not reported again.
    static std::set<std::string> reported;
    if (!reported.insert(fileName).second) {
        return;
    }
    std::cerr << "kelvor: cannot read the picture " << path
              << (hasBuiltIn ? "; showing the built-in picture instead\n" : "\n");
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
        // 32 - 2 * 2 makes the disc 28 pixels across, with 2 left free on each side.
        const int diameter = PictureSide - 2 * PaletteDiscMargin;
        painter.drawEllipse(QRectF(PaletteDiscMargin, PaletteDiscMargin, diameter, diameter));
    }
    return picture;
}

QPixmap loadSquarePicture(const AppFilePath& files, const std::string& fileName) {
    const std::string path = files(fileName).string();
    const QString qtPath = QString::fromStdString(path);
    // Only a regular file: a pipe or device of that name would block the window.
    QImage image;
    // A file that is missing or not regular leaves the image null, just as a failed decode does,
    // so the one test below covers both.
    if (QFileInfo(qtPath).isFile()) {
        image = QImageReader(qtPath).read();
    }
    if (!image.isNull()) {
        return QPixmap::fromImage(image);
    }
    const QPixmap builtIn = builtInSquarePicture(fileName);
    reportOnce(fileName, path, !builtIn.isNull());
    return builtIn;
}

QString pictureSubject(std::string_view fileName) {
    const auto known = knownImageName(fileName);
    if (!known) {
        return {};
    }
    if (*known == EmptyBlackImage) {
        return QStringLiteral("empty black");
    }
    if (*known == EmptyRedImage) {
        return QStringLiteral("empty red");
    }
    if (*known == YellowOnBlackImage) {
        return QStringLiteral("yellow piece on black");
    }
    if (*known == YellowOnRedImage) {
        return QStringLiteral("yellow piece on red");
    }
    if (*known == WhiteOnBlackImage) {
        return QStringLiteral("white piece on black");
    }
    // Any known name not matched above ends here, so a name added to the known ones needs its own
    // test before this line.
    return QStringLiteral("white piece on red");
}

} // namespace kelvor
