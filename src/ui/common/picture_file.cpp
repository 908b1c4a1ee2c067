#include "picture_file.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>

namespace kelvor {

namespace {

constexpr int BmpFileHeader = 14;
constexpr int BmpInfoHeader = 40; // BITMAPINFOHEADER and its successors
using BmpHeader = std::array<uchar, BmpFileHeader + BmpInfoHeader>;

template <std::size_t At> std::uint32_t littleEndian32(const BmpHeader& header) {
    static_assert(At + 4 <= std::tuple_size_v<BmpHeader>);
    return qFromLittleEndian<std::uint32_t>(header.data() + At);
}

// Qt decodes a short BMP without complaint, leaving the missing rows as the
// memory held them: the file must be as long as its header says.
bool bmpLongEnough(const BmpHeader& header, qint64 got, qint64 fileSize) {
    if (got != qint64(header.size()) || header[0] != 'B' || header[1] != 'M' ||
        littleEndian32<BmpFileHeader>(header) < BmpInfoHeader) {
        return true; // not a BMP of that kind: the reader itself decides
    }
    const qint64 pixelsAt = littleEndian32<10>(header);
    const qint64 width = qint32(littleEndian32<18>(header));
    const qint64 height = qAbs(qint64(qint32(littleEndian32<22>(header))));
    const qint64 bitsPerPixel = littleEndian32<28>(header) & 0xffff;
    const std::uint32_t compression = littleEndian32<30>(header);
    constexpr std::uint32_t Uncompressed = 0;
    constexpr std::uint32_t BitFields = 3;
    if (compression != Uncompressed && compression != BitFields) {
        return fileSize >= qint64(littleEndian32<2>(header)); // run-length: only the total
    }
    constexpr qint64 MaxSide = 1 << 20; // far beyond any picture Qt would decode
    if (width <= 0 || width > MaxSide || height > MaxSide || bitsPerPixel > 64) {
        return false;
    }
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return fileSize >= pixelsAt + rowBytes * height;
}

} // namespace

QImage readPictureFile(const RegularFile& file, const PictureLimits& limits, std::string& problem) {
    if (!file.isOpen()) {
        problem = file.problem();
        return {};
    }
    if (file.size() > limits.maxBytes) {
        problem = "it is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return {};
    }
    QFile device;
    if (!device.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        problem = device.errorString().toStdString();
        return {};
    }
    BmpHeader header{};
    const qint64 got = device.peek(reinterpret_cast<char*>(header.data()), qint64(header.size()));
    if (got < 0) {
        problem = device.errorString().toStdString();
        return {};
    }
    if (!bmpLongEnough(header, got, file.size())) {
        problem = "it is shorter than its header says";
        return {};
    }
    QImageReader reader(&device);
    // A backstop for formats that do not tell their size before decoding.
    constexpr qint64 Megabyte = 1 << 20;
    constexpr qint64 MaxBytesPerPixel = 8;
    reader.setAllocationLimit(int(limits.maxPixels * MaxBytesPerPixel / Megabyte + 1));
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > limits.maxPixels) {
        problem = "it is " + std::to_string(declared.width()) + " x " +
                  std::to_string(declared.height()) + " pixels, more than " +
                  std::to_string(limits.maxPixels);
        return {};
    }
    QSize expected = declared;
    if (declared.isValid() && (declared.width() > limits.largestShown.width() ||
                               declared.height() > limits.largestShown.height())) {
        const QSize fitted = declared.scaled(limits.largestShown, Qt::KeepAspectRatio);
        expected = QSize(std::max(fitted.width(), 1), std::max(fitted.height(), 1));
        reader.setScaledSize(expected);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // A failed read of the file says more than the decoder's complaint.
        problem =
            (device.error() != QFileDevice::NoError ? device.errorString() : reader.errorString())
                .toStdString();
        return {};
    }
    if (expected.isValid() && image.size() != expected) {
        problem = "it does not decode completely";
        return {};
    }
    return image;
}

} // namespace kelvor
