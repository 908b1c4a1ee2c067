#include "picture_loader.h"

#include "journal/program_folder.h"
#include "model/codes.h"
#include "model/palette.h"
#include "model/square_pictures.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <QLoggingCategory>

#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::uint32_t littleEndian32(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return qFromLittleEndian(value);
}

// Qt decodes a short BMP without complaint, leaving the missing rows as the
// memory held them: the file must be as long as its header says.
bool bmpLongEnough(QIODevice& device, qint64 fileSize) {
    constexpr int FileHeader = 14;
    constexpr int InfoHeader = 40; // BITMAPINFOHEADER and its successors
    const QByteArray header = device.peek(FileHeader + InfoHeader);
    if (!header.startsWith("BM") || header.size() < FileHeader + InfoHeader ||
        littleEndian32(header, FileHeader) < InfoHeader) {
        return true; // not a BMP of that kind: the reader itself decides
    }
    const qint64 pixelsAt = littleEndian32(header, 10);
    const qint64 width = qint32(littleEndian32(header, 18));
    const qint64 height = qAbs(qint64(qint32(littleEndian32(header, 22))));
    const qint64 bitsPerPixel = littleEndian32(header, 28) & 0xffff;
    const std::uint32_t compression = littleEndian32(header, 30);
    constexpr std::uint32_t Uncompressed = 0;
    constexpr std::uint32_t BitFields = 3;
    if (compression != Uncompressed && compression != BitFields) {
        return fileSize >= qint64(littleEndian32(header, 2)); // run-length: only the total
    }
    constexpr qint64 MaxSide = 1 << 20; // far beyond any picture Qt would decode
    if (width <= 0 || width > MaxSide || height > MaxSide || bitsPerPixel > 64) {
        return false;
    }
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return fileSize >= pixelsAt + rowBytes * height;
}

// The whole picture in the open file `fd`, or a null pixmap when any of it is missing.
QPixmap decodeCompletely(int fd, qint64 fileSize) {
    QFile device;
    if (!device.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ||
        !bmpLongEnough(device, fileSize)) {
        return {};
    }
    QImageReader reader(&device);
    const QSize declared = reader.size();
    QImage image;
    if (!reader.read(&image) || image.isNull() ||
        (declared.isValid() && image.size() != declared)) {
        return {};
    }
    return QPixmap::fromImage(std::move(image));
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

QPixmap PictureLoader::decoded(const PictureFile& picked) {
    const std::filesystem::path& file = picked.path;
    // Only a regular file: a pipe or device of that name would block the window.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0) {
            close(fd);
        }
        cache_.erase(file);
        return {};
    }
    const long long modifiedNs = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec;
    const auto cached = cache_.find(file);
    if (cached != cache_.end() && cached->second.size == status.st_size &&
        cached->second.modifiedNs == modifiedNs) {
        close(fd);
        return cached->second.picture;
    }
    QPixmap picture = decodeCompletely(fd, status.st_size);
    close(fd);
    // Set once here, so that the squares share the cached pixels.
    picture.setDevicePixelRatio(picked.devicePixelRatio);
    cache_[file] = DecodedFile{picture, status.st_size, modifiedNs};
    return picture;
}

QPixmap PictureLoader::load(const std::string& fileName, qreal devicePixelRatio) {
    const PictureFile file = pictureFileFor(folder_, fileName, devicePixelRatio);
    const QPixmap picture = decoded(file);
    if (!picture.isNull()) {
        return picture;
    }
    const QPixmap builtIn = builtInSquarePicture(fileName);
    // Each unreadable file is reported once, however often it is shown.
    if (reported_.insert(file.path).second) {
        qCWarning(lcPictures, "cannot read the picture %s%s", file.path.c_str(),
                  builtIn.isNull() ? "" : "; showing the built-in picture instead");
    }
    return builtIn;
}

} // namespace kelvor
