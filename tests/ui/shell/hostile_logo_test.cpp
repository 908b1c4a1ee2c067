// The About box with a logo.bmp that is anything but a picture: the box opens
// at once without a logo, says once what is wrong, and costs no memory.

#include "shell_fixture.h"

#include "files/program_folder.h"
#include "log_capture.h"
#include "peak_memory.h"
#include "ui/shell/about_box.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;
using kelvor::test::LogCapture;
using kelvor::test::ProgramDirectory;

namespace {

enum class Plant { LinkToDevZero, NamedPipe, Folder, ReadError, HugeSparseFile, HugePicture };

// Each kind replaces whatever is already at `logo`. A failed QCOMPARE or QVERIFY in here returns
// only from this function, so the caller has to ask whether the test has failed before it goes on.
void plant(Plant what, const std::filesystem::path& logo) {
    // Needed first, since neither create_symlink nor mkfifo overwrites an existing entry. A
    // missing file is no error here.
    std::filesystem::remove(logo);
    switch (what) {
    case Plant::LinkToDevZero:
        std::filesystem::create_symlink("/dev/zero", logo);
        break;
    case Plant::NamedPipe:
        // A plain open of a pipe for reading waits for a writer, and none ever comes here, so a
        // loader that did so would hang.
        QCOMPARE(mkfifo(logo.c_str(), 0644), 0);
        break;
    case Plant::Folder:
        std::filesystem::create_directory(logo);
        break;
    case Plant::ReadError:
        // A regular file, even for root, whose first byte cannot be read:
        // nothing is mapped at address 0.
        std::filesystem::create_symlink("/proc/self/mem", logo);
        break;
    case Plant::HugeSparseFile: {
        // The stream is a temporary, closed at the end of this statement, so the two bytes are in
        // the file before it is stretched to 1,073,741,824 bytes.
        std::ofstream(logo, std::ios::binary) << "BM";
        std::filesystem::resize_file(logo, 1LL << 30);
        break;
    }
    case Plant::HugePicture: {
        // Small on disk, 5600 x 5600 pixels once decoded.
        QImage huge(5600, 5600, QImage::Format_Mono);
        // A new QImage holds undefined pixels. At one bit each they take 700 bytes a row, but at
        // four bytes each 5600 x 5600 would take 122,500 kB, well past the 20,480 kB the test
        // allows.
        huge.fill(0);
        // The format is named because the suffix .bmp would otherwise choose it.
        QVERIFY(huge.save(QString::fromStdString(logo.string()), "PNG"));
        break;
    }
    }
}

} // namespace

class HostileLogoTest : public QObject {
    Q_OBJECT

  private slots:
    void theBoxOpensWithoutALogoAndSaysWhy_data() {
        QTest::addColumn<int>("planted");
        QTest::addColumn<QString>("cause");
        QTest::newRow("link to /dev/zero") << int(Plant::LinkToDevZero) << "not a regular file";
        QTest::newRow("named pipe") << int(Plant::NamedPipe) << "not a regular file";
        QTest::newRow("folder") << int(Plant::Folder) << "it is a folder";
        QTest::newRow("read error") << int(Plant::ReadError) << "Input/output error";
        QTest::newRow("1 GB sparse file") << int(Plant::HugeSparseFile) << "larger than";
        QTest::newRow("5600 x 5600 picture") << int(Plant::HugePicture) << "5600 x 5600 pixels";
    }

    void theBoxOpensWithoutALogoAndSaysWhy() {
        QFETCH(int, planted);
        QFETCH(QString, cause);
        ProgramDirectory directory;
        const std::filesystem::path logo =
            std::filesystem::path(directory.path().toStdString()) / "logo.bmp";
        plant(Plant(planted), logo);
        if (QTest::currentTestFailed()) {
            return;
        }
        const ProgramFolder folder(directory.path().toStdString());
        LogCapture log;
        // Reset only after planting, so that the memory used to build the large picture is not
        // charged to the box.
        QVERIFY(test::resetPeakResident());
        const long before = test::peakResidentKb();
        QElapsedTimer clock;
        clock.start();

        AboutBox about(folder, {}, [] { return false; });

        // Generous bounds: what they catch is a hang, or memory that grows with the file.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        const long grownKb = test::peakResidentKb() - before;
        QVERIFY2(grownKb < 20 * 1024, qPrintable(QString::number(grownKb) + " kB"));
        auto* icon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
        QVERIFY(icon);
        QVERIFY(icon->pixmap().isNull());
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("lblTitle")));
        // Exactly one message, and checked before first() is called, which needs a list that is
        // not empty.
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.messages.first().startsWith(
                     QStringLiteral("kelvor.pictures: cannot read the logo ") +
                     QString::fromStdString(logo.string())),
                 qPrintable(log.messages.first()));
        QVERIFY2(log.messages.first().contains(cause), qPrintable(log.messages.first()));
    }

    // The counterpart to the rows above: with nothing planted over the directory's own logo, the
    // picture appears at its full size and nothing is logged.
    void theSuppliedLogoIsShown() {
        ProgramDirectory directory;
        LogCapture log;
        AboutBox about(ProgramFolder(directory.path().toStdString()), {}, [] { return false; });
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().size(),
                 QSize(83, 71));
        QCOMPARE(log.messages.size(), 0);
    }
};

QTEST_MAIN(HostileLogoTest)
#include "hostile_logo_test.moc"
