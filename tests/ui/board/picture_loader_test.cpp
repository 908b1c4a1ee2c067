// The square pictures as the loader reads them: a file that does not decode
// completely counts as unreadable, and each file is decoded once and shared.

#include "files/program_folder.h"
#include "log_capture.h"
#include "peak_memory.h"
#include "temp_program_dir.h"
#include "ui/board/picture_loader.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QTest>
#include <QtEndian>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// Runs the picture loader over files written into a temporary program folder and compares the
// result, pixel by pixel, with the written picture or the built-in one. Each test writes its files
// first, then makes a ProgramFolder and a PictureLoader of its own. Whether a picture was shared
// or decoded anew shows in the pixmap's cache key; complaints and folder listings are counted by a
// LogCapture, which has to exist before the loads it watches.
QByteArray asset(const char* name) {
    QFile file(QStringLiteral(KELVOR_ASSETS_DIR "/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Images of different formats compare unequal, so pictures are brought to RGB32, the format the
// expected images are made in.
QImage rgb(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// The bytes of `image` as a file of `format`.
QByteArray bmpOf(const QImage& image, const char* format = "BMP") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class PictureLoaderTest : public QObject {
    Q_OBJECT

  private slots:
    void aFileThatDoesNotDecodeCompletelyShowsTheBuiltInPicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = asset("YellowB.bmp");
        // A missing asset comes back as an empty array, and the rows cut from it would then be
        // refused for the wrong reason. A whole file has 54 bytes of headers and 32 * 32 * 3 =
        // 3072 of pixels, 3126 in all.
        QVERIFY(whole.size() > 3000);
        QTest::newRow("cut after 1000 bytes") << whole.left(1000);
        QTest::newRow("cut one byte short") << whole.left(whole.size() - 1);
        QTest::newRow("cut inside the header") << whole.left(30);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM this is no bitmap at all");
        QImage wide(64, 64, QImage::Format_RGB32);
        wide.fill(Qt::green);
        QTest::newRow("a larger picture cut short") << bmpOf(wide).left(5000);
        // 30 pixels of 3 bytes: each row padded to 92 bytes.
        QImage padded(30, 30, QImage::Format_RGB32);
        padded.fill(Qt::green);
        const QByteArray paddedBytes = bmpOf(padded);
        // Each row ends in 2 bytes of padding, so the byte lost here holds no pixel: a file may
        // have all its colours and still count as cut.
        QTest::newRow("padded rows cut one byte short") << paddedBytes.left(paddedBytes.size() - 1);
        // A negative height: the rows stored top-down.
        QByteArray topDown = whole;
        // Bytes 22 to 25 hold the height: 14 bytes of file header come first, then 4 for the
        // picture header's size and 4 for the width. The length stays right for 32 rows.
        qToLittleEndian<qint32>(-32, topDown.data() + 22);
        QTest::newRow("top-down rows cut one byte short") << topDown.left(topDown.size() - 1);
        // Run-length coded, 32 rows of one run each: only the header's total
        // length tells that rows are missing.
        QByteArray runLength;
        QDataStream out(&runLength, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 pixelsAt = 14 + 40 + 2 * 4;
        const quint32 pixelBytes = 32 * 4 + 2;
        out.writeRawData("BM", 2);
        out << quint32(pixelsAt + pixelBytes) << quint32(0) << pixelsAt;
        out << quint32(40) << qint32(32) << qint32(32) << quint16(1) << quint16(8) << quint32(1)
            << pixelBytes << qint32(0) << qint32(0) << quint32(2) << quint32(0);
        out << quint32(0x000000ff) << quint32(0x0000ff00); // the two colours
        for (int row = 0; row < 32; ++row) {
            out << quint8(32) << quint8(1) << quint8(0) << quint8(0); // 32 of colour 1, row end
        }
        out << quint8(0) << quint8(1); // picture end
        // The whole file has 62 + 130 = 192 bytes. Of the 152 left, 90 are run-length data: 22
        // full rows of 4 bytes and half of the next.
        QTest::newRow("run-length rows cut short") << runLength.left(runLength.size() - 40);
        // An icon whose directory gives 32 x 32 for a 16 x 16 picture.
        QImage small(16, 16, QImage::Format_RGB32);
        small.fill(Qt::green);
        const QByteArray smallPng = bmpOf(small, "PNG");
        QByteArray icon;
        QDataStream iconOut(&icon, QIODevice::WriteOnly);
        iconOut.setByteOrder(QDataStream::LittleEndian);
        iconOut << quint16(0) << quint16(1) << quint16(1); // an icon file of one picture
        // The two 32s are the size the directory claims. The PNG starts at byte 22, after the
        // 6-byte icon header and this one 16-byte entry, so the size is the one thing that does
        // not agree.
        iconOut << quint8(32) << quint8(32) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
                << quint32(smallPng.size()) << quint32(6 + 16);
        iconOut.writeRawData(smallPng.constData(), int(smallPng.size()));
        QTest::newRow("a header giving another size than the picture") << icon;
    }
    void aFileThatDoesNotDecodeCompletelyShowsTheBuiltInPicture() {
        QFETCH(QByteArray, bytes);
        TempProgramDir dir;
        dir.write("YellowB.bmp", bytes.toStdString());
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        LogCapture log;

        const QImage expected = rgb(builtInSquarePicture("YellowB.bmp"));
        // Two null images compare equal, so without this a loader returning nothing would pass if
        // the built-in picture were missing too.
        QVERIFY(!expected.isNull());
        QCOMPARE(rgb(loader.load("YellowB.bmp")), expected);
        QCOMPARE(rgb(loader.load("yellowb.bmp")), expected);
        // Two loads under two spellings give one message: a failure is reported once for the file,
        // not each time a square asks for it.
        QCOMPARE(log.count(QStringLiteral("kelvor.pictures: cannot read the picture")), 1);
    }

    void aWholeFileIsShownAsItIs() {
        TempProgramDir dir;
        QImage blue(32, 32, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        dir.write("YellowB.bmp", bmpOf(blue).toStdString());
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        LogCapture log;
        QCOMPARE(rgb(loader.load("YellowB.bmp")), blue);
        QCOMPARE(log.messages.size(), 0);
    }

    void eachFileIsDecodedOnceAndShared() {
        TempProgramDir dir;
        dir.write("YellowB.bmp", asset("YellowB.bmp").toStdString());
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        const QPixmap first = loader.load("YellowB.bmp");
        // Null pixmaps share the cache key 0 and would pass the comparisons below.
        QVERIFY(!first.isNull());
        // Every square showing the file holds the same pixels, not a copy.
        for (const char* name : {"YellowB.bmp", "YELLOWB.BMP", "yellowb.bmp"}) {
            QCOMPARE(loader.load(name).cacheKey(), first.cacheKey());
        }
        QVERIFY(loader.load("WhiteB.bmp").cacheKey() != first.cacheKey());
    }

    void aChangedFileIsDecodedAgain() {
        TempProgramDir dir;
        dir.write("YellowB.bmp", asset("YellowB.bmp").toStdString());
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        const QPixmap before = loader.load("YellowB.bmp");

        // Same size, other pixels, and a modification time of its own.
        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QByteArray bytes = bmpOf(red);
        QCOMPARE(bytes.size(), asset("YellowB.bmp").size());
        dir.write("YellowB.bmp", bytes.toStdString());
        // The first entry is the access time, left alone by UTIME_OMIT, the second the
        // modification time. Setting it outright keeps the test independent of the clock, as two
        // quick writes could otherwise carry the same time.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
        QCOMPARE(utimensat(AT_FDCWD, dir.file("YellowB.bmp").c_str(), times, 0), 0);

        const QPixmap after = loader.load("YellowB.bmp");
        QVERIFY(after.cacheKey() != before.cacheKey());
        QCOMPARE(rgb(after), red);
    }

    // A picture swapped for another of the same size and time, as `cp -p`
    // and `mv` do, or an archive unpacked over the folder.
    void aLookAlikeReplacementIsDecodedAgain() {
        TempProgramDir dir;
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
        dir.write("YellowB.bmp", asset("YellowB.bmp").toStdString());
        QCOMPARE(utimensat(AT_FDCWD, dir.file("YellowB.bmp").c_str(), times, 0), 0);
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        const QPixmap before = loader.load("YellowB.bmp");
        QVERIFY(!before.isNull());

        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QByteArray bytes = bmpOf(red);
        QCOMPARE(bytes.size(), asset("YellowB.bmp").size());
        // Written beside the old file and renamed over it, the new one brings its own inode. Size
        // and modification time match the old file's, so the loader needs something beyond those
        // two to notice the change.
        dir.write("YellowB.bmp.part", bytes.toStdString());
        QCOMPARE(utimensat(AT_FDCWD, dir.file("YellowB.bmp.part").c_str(), times, 0), 0);
        std::filesystem::rename(dir.file("YellowB.bmp.part"), dir.file("YellowB.bmp"));

        const QPixmap after = loader.load("YellowB.bmp");
        QCOMPARE(rgb(after), red);
    }

    // A picture larger than its square is decoded no larger than the square
    // shows it, twice that for a double-resolution file.
    void aLargerPictureIsDecodedAtTheSizeShown_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("inFile");
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("32 x 32 as it is") << "YellowB.bmp" << QSize(32, 32) << 1.0 << QSize(32, 32);
        QTest::newRow("64 x 64") << "YellowB.bmp" << QSize(64, 64) << 1.0 << QSize(33, 33);
        // The limit is 33 pixels a side, proportions are kept and fractions dropped: the width
        // becomes 33 and the height 100 * 33 / 200 = 16.5, so 16.
        QTest::newRow("wide") << "YellowB.bmp" << QSize(200, 100) << 1.0 << QSize(33, 16);
        QTest::newRow("too wide only") << "YellowB.bmp" << QSize(200, 20) << 1.0 << QSize(33, 3);
        QTest::newRow("double resolution 64 x 64")
            << "YellowB@2x.bmp" << QSize(64, 64) << 2.0 << QSize(64, 64);
        // At double resolution the limit is 2 * 33 = 66, which is why the 64 x 64 file above stays
        // as it is.
        QTest::newRow("double resolution 500 x 500")
            << "YellowB@2x.bmp" << QSize(500, 500) << 2.0 << QSize(66, 66);
    }

    void aLargerPictureIsDecodedAtTheSizeShown() {
        QFETCH(QString, file);
        QFETCH(QSize, inFile);
        QFETCH(qreal, screenRatio);
        QFETCH(QSize, decoded);
        TempProgramDir dir;
        QImage blue(inFile, QImage::Format_RGB32);
        // One plain colour survives scaling unchanged, so the result can be compared exactly
        // however the loader shrinks it.
        blue.fill(Qt::blue);
        dir.write(file.toStdString(), bmpOf(blue).toStdString());
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        LogCapture log;

        // Each row asks for the plain name; in the double-resolution rows the screen ratio of 2
        // leads to the @2x file.
        const QPixmap picture = loader.load("YellowB.bmp", screenRatio);
        QCOMPARE(picture.size(), decoded);
        QCOMPARE(picture.devicePixelRatio(), file.contains(QStringLiteral("@2x")) ? 2.0 : 1.0);
        QImage expected(decoded, QImage::Format_RGB32);
        expected.fill(Qt::blue);
        // QCOMPARE looks at the pixel ratio of images as well as at their pixels.
        expected.setDevicePixelRatio(picture.devicePixelRatio());
        QCOMPARE(rgb(picture), expected);
        QCOMPARE(log.messages.size(), 0);
    }

    // Six pictures of 5600 x 5600 pixels, small on disk: the built-in pictures
    // stand in, and memory stays where it was.
    void picturesFarLargerThanTheBoardAreNotDecoded() {
        TempProgramDir dir;
        // One bit a pixel keeps this image at 5600 / 8 * 5600 bytes, about 3.9 MB; at 32 bits a
        // pixel it would take about 125 MB.
        QImage huge(5600, 5600, QImage::Format_Mono);
        huge.fill(0);
        const char* names[] = {"board2.bmp",  "board3.bmp", "YellowB.bmp",
                               "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};
        for (const char* name : names) {
            QVERIFY(huge.save(QString::fromStdString(dir.file(name).string()), "PNG"));
        }
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        LogCapture log;
        // The peak is reset after the files are made, so that building and saving them does not
        // hide what the loader uses.
        QVERIFY(resetPeakResident());
        const long before = peakResidentKb();
        for (const char* name : names) {
            QCOMPARE(rgb(loader.load(name)), rgb(builtInSquarePicture(name)));
        }
        const long grownKb = peakResidentKb() - before;
        // The limit of 10 MB leaves room for the built-in pictures, but not for even one of these
        // files decoded at 32 bits a pixel.
        QVERIFY2(grownKb < 10 * 1024, qPrintable(QString::number(grownKb) + " kB"));
        QCOMPARE(log.count(QStringLiteral("5600 x 5600 pixels")), 6);
    }

    // Names in another letter case than asked: the folder is listed once for
    // each name, not once for every picture shown.
    void theFolderIsNotListedForEveryPicture() {
        // The listing is a debug message, which has to be switched on to be counted. The rules
        // hold for the whole process, so the end of the test clears them again.
        QLoggingCategory::setFilterRules(QStringLiteral("kelvor.files.debug=true"));
        TempProgramDir dir;
        const char* names[] = {"board2.bmp",  "board3.bmp", "YellowB.bmp",
                               "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};
        for (const char* name : names) {
            // Where the file system tells letter case apart, asking for YellowB.bmp does not find
            // YELLOWB.BMP directly, and the folder has to be listed to match the two.
            dir.write(QString::fromLatin1(name).toUpper().toStdString(), asset(name).toStdString());
        }
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        LogCapture log;
        for (int shown = 0; shown < 100; ++shown) {
            for (const char* name : names) {
                QCOMPARE(rgb(loader.load(name)),
                         rgb(QPixmap::fromImage(QImage::fromData(asset(name)))));
            }
        }
        // That is 600 loads and six listings: a name once matched has to be remembered.
        QCOMPARE(log.count(QStringLiteral("kelvor.files: listed the folder")), 6);
        QLoggingCategory::setFilterRules(QString());
    }

    void aFileReplacedKeepingItsSizeOrItsTimeIsDecodedAgain_data() {
        QTest::addColumn<int>("side");     // of the new picture
        QTest::addColumn<long>("laterBy"); // nanoseconds after the old file's time
        // A row of 31 pixels takes 93 bytes, padded to 96, so the file has 54 + 31 * 96 = 3030
        // bytes against 3126.
        QTest::newRow("same time, other size") << 31 << 0L;
        // The times end in 500'000'000 and 500'000'001 nanoseconds, so a comparison in whole
        // seconds would not tell them apart.
        QTest::newRow("same size, same second") << 32 << 1L;
    }
    void aFileReplacedKeepingItsSizeOrItsTimeIsDecodedAgain() {
        QFETCH(int, side);
        QFETCH(long, laterBy);
        TempProgramDir dir;
        const std::string path = dir.file("YellowB.bmp").string();
        const auto setTime = [&](long nanoseconds) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, nanoseconds}};
            QCOMPARE(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        };
        dir.write("YellowB.bmp", asset("YellowB.bmp").toStdString());
        setTime(500'000'000);
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        QVERIFY(!loader.load("YellowB.bmp").isNull());

        QImage red(side, side, QImage::Format_RGB32);
        red.fill(Qt::red);
        dir.write("YellowB.bmp", bmpOf(red).toStdString());
        setTime(500'000'000 + laterBy);
        QCOMPARE(rgb(loader.load("YellowB.bmp")), red);
    }

    void aPipeNamedLikeAPictureIsNeverRead() {
        TempProgramDir dir;
        const std::string path = dir.file("YellowB.bmp").string();
        QCOMPARE(mkfifo(path.c_str(), 0600), 0);
        // Filled beforehand: a reader would find a whole picture in it.
        const int pipe = open(path.c_str(), O_RDWR | O_NONBLOCK);
        // Opened for reading and writing, the pipe has both ends held here, so on Linux the open
        // does not wait for a partner.
        QVERIFY(pipe >= 0);
        QImage blue(32, 32, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        const QByteArray png = bmpOf(blue, "PNG");
        QCOMPARE(write(pipe, png.constData(), png.size()), ssize_t(png.size()));
        ProgramFolder folder(dir.path());
        PictureLoader loader(folder);
        LogCapture log;
        const QImage shown = rgb(loader.load("YellowB.bmp"));
        // Closed before the comparison, since a failing QCOMPARE leaves the test at once.
        close(pipe);
        QCOMPARE(shown, rgb(builtInSquarePicture("YellowB.bmp")));
    }
};

// Pixmaps need a GUI application, which QTEST_MAIN sets up before the tests run.
QTEST_MAIN(PictureLoaderTest)
#include "picture_loader_test.moc"
