/*
 * Checks which picture is drawn on screens of different pixel density. The shipped 32 x 32
 * pictures are compared with their 64 x 64 counterparts, then the choice between the two is tried
 * on folders holding various file names. The last two tests load and paint through a whole
 * program: one copies the dense files into its folder and expects them at the logical size, the
 * other leaves them out and expects the small picture to be enlarged with blending.
 */
#include "board_window_fixture.h"
#include "files/program_folder.h"
#include "ui/board/picture_loader.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

#include <filesystem>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// A common pixel format makes images from different sources comparable. A file that can't be read
// gives a null image, which the size checks then reject.
QImage assetImage(const QString& name) {
    return QImage(QStringLiteral(KELVOR_ASSETS_DIR "/") + name)
        .convertToFormat(QImage::Format_RGB32);
}

// True when every 2 x 2 block of `image` is one colour: a picture merely blown up.
bool onlyDoubledPixels(const QImage& image) {
    // Steps by whole blocks; an odd last row or column is left out.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class HighDensityPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void doubleResolutionFilesShipBesideThePictures() {
        for (const char* name : SquarePictureFiles) {
            const QString stem = QString::fromLatin1(name).chopped(4);
            const QImage normal = assetImage(QLatin1StringView(name));
            const QImage dense = assetImage(stem + QStringLiteral("@2x.bmp"));
            QCOMPARE(normal.size(), QSize(32, 32));
            QCOMPARE(dense.size(), QSize(64, 64));
            // Same subject: the dense picture shrunk shows the colours of the normal one.
            QCOMPARE(dense.pixel(0, 0), normal.pixel(0, 0));
            QCOMPARE(dense.pixel(32, 32), normal.pixel(16, 16));
            // Where corner and centre agree the picture may be one plain colour, whose blocks are
            // uniform at any resolution, so the check is skipped.
            if (normal.pixel(0, 0) != normal.pixel(16, 16)) {
                QVERIFY2(!onlyDoubledPixels(dense), name);
            }
        }
    }

    void fileForTheScreensRatio_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("chosen");
        // The density of the chosen file, not of the screen: ratio 1.5 takes the 2x file and
        // reports 2.0.
        QTest::addColumn<qreal>("drawnFor");
        const QStringList both = {"YellowB.bmp", "YellowB@2x.bmp"};
        QTest::newRow("ratio 1: the picture itself") << both << 1.0 << "YellowB.bmp" << 1.0;
        QTest::newRow("ratio 2: the dense file") << both << 2.0 << "YellowB@2x.bmp" << 2.0;
        QTest::newRow("ratio 1.5: the dense file") << both << 1.5 << "YellowB@2x.bmp" << 2.0;
        QTest::newRow("ratio 2 without a dense file")
            << QStringList{"YellowB.bmp"} << 2.0 << "YellowB.bmp" << 1.0;
        QTest::newRow("dense file in another letter case")
            << QStringList{"yellowb.BMP", "YELLOWB@2X.bmp"} << 2.0 << "YELLOWB@2X.bmp" << 2.0;
        QTest::newRow("a folder of the dense name is no file")
            << QStringList{"YellowB.bmp", "YellowB@2x.bmp/"} << 2.0 << "YellowB.bmp" << 1.0;
    }
    void fileForTheScreensRatio() {
        QFETCH(QStringList, files);
        QFETCH(qreal, ratio);
        QFETCH(QString, chosen);
        QFETCH(qreal, drawnFor);
        TempProgramDir dir;
        for (const QString& name : files) {
            // A trailing slash in the table asks for a folder of that name.
            if (name.endsWith('/')) {
                std::filesystem::create_directory(dir.file(name.chopped(1).toStdString()));
            } else {
                // Two bytes suffice: the files are chosen here, not decoded.
                dir.write(name.toStdString(), "BM");
            }
        }
        const ProgramFolder folder(dir.path());
        const PictureForDensity file = pictureForDensity(folder, "YellowB.bmp", ratio);
        QCOMPARE(QString::fromStdString(file.path.filename().string()), chosen);
        QCOMPARE(file.devicePixelRatio, drawnFor);
    }

    void denseFileIsDrawnAtTheLogicalSize() {
        ProgramUnderTest program;
        for (const char* name : SquarePictureFiles) {
            const QString stem = QString::fromLatin1(name).chopped(4);
            // QFile::copy refuses to overwrite, so this also needs a folder without dense files to
            // begin with.
            QVERIFY(QFile::copy(QStringLiteral(KELVOR_ASSETS_DIR "/") + stem + "@2x.bmp",
                                QString::fromStdString(program.dir.path().string()) + "/" + stem +
                                    "@2x.bmp"));
        }
        const QPixmap dense = program.pictures->load("YellowB.bmp", 2.0);
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        // 64 pixels at ratio 2.0 take up 32 logical units.
        QCOMPARE(dense.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(dense.toImage().convertToFormat(QImage::Format_RGB32),
                 assetImage("YellowB@2x.bmp"));

        const QPixmap normal = program.pictures->load("YellowB.bmp", 1.0);
        QCOMPARE(normal.devicePixelRatio(), 1.0);
        QCOMPARE(normal.toImage().convertToFormat(QImage::Format_RGB32), assetImage("YellowB.bmp"));
    }

    void pictureWithoutDenseFileIsScaledSmoothly() {
        ProgramUnderTest program;
        std::unique_ptr<BoardWindow> form = program.openBoardWindow();
        form->show();
        pressStartGame(*form);
        SquareView* view = squareView(*form, 9); // a 1x picture: no dense file in the folder
        // 64 x 64 device pixels at ratio 2.0 are the 32 x 32 logical ones of a square, so the
        // picture has to be enlarged twofold.
        QImage shown(64, 64, QImage::Format_RGB32);
        shown.setDevicePixelRatio(2.0);
        shown.fill(Qt::black);
        view->render(&shown, QPoint(), QRegion(0, 0, 32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                colours.insert(shown.pixel(x, y));
            }
        }
        // Blended edge pixels besides pure yellow and black.
        QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));
    }
};

QTEST_MAIN(HighDensityPicturesTest)
#include "high_density_pictures_test.moc"
