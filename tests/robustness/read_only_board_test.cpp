// The Playing Board window in a program folder nobody may write to, as after
// an installation into a system folder: the game is still played, and Cancel
// Last Move takes back the move just made, neither an older record left on
// disk nor nothing at all. The journal goes where it can be written: a
// writable "LastMove.dat" in the folder is rewritten in place, else the
// player's state folder holds it, else it stays in memory. Run as an
// ordinary user; root writes anywhere.

#include "game_session.h"
#include "model/codes.h"
#include "ui/board/alert_sound.h"
#include "ui/board/board_window.h"
#include "ui/board/picture_loader.h"
#include "ui/board/square_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;

namespace {

constexpr const char* Pictures[] = {"board2.bmp",  "board3.bmp", "YellowB.bmp",
                                    "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};

// A White step from 49 to 41, left by an earlier run.
constexpr char OlderRecord[] =
    " 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 41 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The helpers check with QVERIFY, which only leaves the helper: stop the test too.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

class ReadOnlyProgramFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void playsAndCancelsTheMoveJustMade_data();
    void playsAndCancelsTheMoveJustMade();

  private:
    QString path(const char* name) const { return folder_->filePath(QLatin1StringView(name)); }
    SquareView* square(int index) const {
        return form_->findChild<SquareView*>(QStringLiteral("Picture1_%1").arg(index));
    }
    void click(const char* button) {
        form_->findChild<QAbstractButton*>(QLatin1StringView(button))->click();
    }
    void startGame();
    void drop(int source, int target);
    // The square's view shows the file of that name, and the model holds the occupant.
    void expectSquare(int index, const char* picture, Occupant occupant);

    std::optional<QTemporaryDir> folder_;
    std::optional<QTemporaryDir> stateHome_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<PictureLoader> pictures_;
    AlertSound alert_;
    std::unique_ptr<BoardWindow> form_;
};

void ReadOnlyProgramFolderTest::initTestCase() {
    if (geteuid() == 0) {
        QSKIP("root writes into read-only folders; run_unprivileged.sh runs this as nobody");
    }
}

void ReadOnlyProgramFolderTest::init() {
    folder_.emplace();
    QVERIFY(folder_->isValid());
    for (const char* name : Pictures) {
        // The pictures compiled into the board window are the shipped files.
        QVERIFY(QFile::copy(QStringLiteral(":/squares/") + QLatin1StringView(name), path(name)));
        QVERIFY(QFile::setPermissions(path(name), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther));
    }
}

void ReadOnlyProgramFolderTest::cleanup() {
    form_.reset();
    pictures_.reset();
    session_.reset();
    if (folder_) {
        chmod(QFile::encodeName(folder_->path()).constData(), 0755);
        folder_.reset();
    }
    if (stateHome_) {
        chmod(QFile::encodeName(stateHome_->path()).constData(), 0755);
        stateHome_.reset();
    }
}

void ReadOnlyProgramFolderTest::startGame() {
    // Start Game says who moves first; the board is set up once that is read.
    click("Command1");
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    box->button(QMessageBox::Ok)->click();
}

void ReadOnlyProgramFolderTest::drop(int source, int target) {
    // What the drag of `source` carries, released over `target`.
    std::unique_ptr<QMimeData> data(square(source)->dragData());
    SquareView* onto = square(target);
    QDropEvent event(QPointF(onto->width() / 2.0, onto->height() / 2.0), Qt::MoveAction, data.get(),
                     Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    static_cast<QObject*>(onto)->event(&event);
    QVERIFY(event.isAccepted());
}

void ReadOnlyProgramFolderTest::expectSquare(int index, const char* picture, Occupant occupant) {
    const QImage shown = square(index)->picture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage file = QImage(path(picture)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!file.isNull() && shown == file,
             qPrintable(QStringLiteral("square %1 does not show %2").arg(index).arg(picture)));
    QCOMPARE(session_->model.occupant(index), occupant);
}

enum class JournalPlace { ProgramFolder, StateFolder, Nowhere };

void ReadOnlyProgramFolderTest::playsAndCancelsTheMoveJustMade_data() {
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("journalWritable");
    QTest::addColumn<bool>("stateFolderWritable");
    QTest::addColumn<int>("place");
    QTest::newRow("no journal yet")
        << QByteArray() << false << true << int(JournalPlace::StateFolder);
    QTest::newRow("a writable older record")
        << QByteArray(OlderRecord) << true << true << int(JournalPlace::ProgramFolder);
    QTest::newRow("a read-only older record")
        << QByteArray(OlderRecord) << false << true << int(JournalPlace::StateFolder);
    QTest::newRow("nowhere to write")
        << QByteArray(OlderRecord) << false << false << int(JournalPlace::Nowhere);
}

void ReadOnlyProgramFolderTest::playsAndCancelsTheMoveJustMade() {
    QFETCH(QByteArray, journal);
    QFETCH(bool, journalWritable);
    QFETCH(bool, stateFolderWritable);
    QFETCH(int, place);
    if (!journal.isEmpty()) {
        QFile file(path("LastMove.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(journal);
        file.close();
        QVERIFY(file.setPermissions(journalWritable
                                        ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        : QFileDevice::ReadOwner));
    }
    QCOMPARE(chmod(QFile::encodeName(folder_->path()).constData(), 0555), 0);
    stateHome_.emplace();
    const QString stateJournal = stateHome_->filePath(QStringLiteral("kelvor/LastMove.dat"));
    if (!stateFolderWritable) {
        QCOMPARE(chmod(QFile::encodeName(stateHome_->path()).constData(), 0555), 0);
    }
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome_->path()));

    session_ = std::make_unique<GameSession>(folder_->path().toStdString());
    pictures_ = std::make_unique<PictureLoader>(session_->folder);
    form_ = std::make_unique<BoardWindow>(session_->game, *pictures_, alert_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));

    CHECKED(startGame());
    QVERIFY(square(9)->isVisible());

    // A step, then a capture: both are played although nothing can be recorded on disk.
    CHECKED(drop(9, 17));
    CHECKED(expectSquare(9, "board3.bmp", Occupant::None));
    CHECKED(expectSquare(17, "YellowR.bmp", Occupant::Yellow));
    CHECKED(drop(17, 49));
    CHECKED(expectSquare(17, "board2.bmp", Occupant::None));
    CHECKED(expectSquare(49, "YellowR.bmp", Occupant::Yellow));

    // Cancel takes back the capture, twice the same, and never reaches further back.
    for (int repeat = 0; repeat < 2; ++repeat) {
        click("Command5");
        CHECKED(expectSquare(17, "YellowR.bmp", Occupant::Yellow));
        CHECKED(expectSquare(49, "WhiteR.bmp", Occupant::White));
        CHECKED(expectSquare(9, "board3.bmp", Occupant::None));
        CHECKED(expectSquare(41, "board3.bmp", Occupant::None));
    }

    // A new game cancels nothing, whatever the folder still holds.
    CHECKED(startGame());
    CHECKED(drop(9, 17));
    CHECKED(startGame());
    click("Command5");
    CHECKED(expectSquare(9, "YellowB.bmp", Occupant::Yellow));
    CHECKED(expectSquare(17, "board2.bmp", Occupant::None));
    CHECKED(expectSquare(49, "WhiteR.bmp", Occupant::White));
    CHECKED(expectSquare(41, "board3.bmp", Occupant::None));

    // The last record is the game start, wherever it could be kept.
    const QByteArray gameStart = " 99 \r\n";
    switch (JournalPlace(place)) {
    case JournalPlace::ProgramFolder:
        QVERIFY(readAll(path("LastMove.dat")).startsWith(gameStart));
        QVERIFY(!QFile::exists(stateJournal));
        break;
    case JournalPlace::StateFolder: {
        QCOMPARE(readAll(path("LastMove.dat")), journal);
        QVERIFY(readAll(stateJournal).startsWith(gameStart));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(stateJournal).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);
        const QByteArray folder = QFile::encodeName(stateHome_->filePath(QStringLiteral("kelvor")));
        QCOMPARE(stat(folder.constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);
        break;
    }
    case JournalPlace::Nowhere:
        QCOMPARE(readAll(path("LastMove.dat")), journal);
        QVERIFY(!QFile::exists(stateJournal));
        break;
    }
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files).size(), 6 + (journal.isEmpty() ? 0 : 1));
}

QTEST_MAIN(ReadOnlyProgramFolderTest)
#include "read_only_board_test.moc"
