#pragma once

#include "active_window.h"
#include "game_session.h"
#include "model/board_model.h"
#include "temp_program_dir.h"
#include "ui/board/alert_sound.h"
#include "ui/board/board_window.h"
#include "ui/board/picture_loader.h"
#include "ui/board/square_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvor::test {

// The games of the programs under test now: a move shows once its journal
// record is on disk, written on a thread of its own.
inline std::vector<const Game*> runningGames;

// Runs the event loop until every game has done what it was asked for.
inline void waitForTheGames() {
    const bool idle = QTest::qWaitFor([] {
        return std::ranges::none_of(runningGames, [](const Game* game) { return game->busy(); });
    });
    if (!idle) {
        throw std::runtime_error("a game still waits for its journal");
    }
}

inline constexpr std::array<const char*, 6> SquarePictureFiles = {
    "board2.bmp", "board3.bmp", "YellowB.bmp", "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};

// A program directory holding the six pictures, and the game state on it,
// as the program has them when it starts.
class ProgramUnderTest {
  public:
    ProgramUnderTest() {
        for (const char* name : SquarePictureFiles) {
            const QString from = QStringLiteral(KELVOR_ASSETS_DIR "/") + QLatin1StringView(name);
            const QString to = QString::fromStdString(dir.file(name).string());
            if (!QFile::copy(from, to)) {
                throw std::runtime_error("cannot copy the picture " + std::string(name));
            }
        }
        session = std::make_unique<GameSession>(dir.path());
        pictures = std::make_unique<PictureLoader>(session->folder);
        runningGames.push_back(&session->game);
    }
    ~ProgramUnderTest() { std::erase(runningGames, &session->game); }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // The board window on this program's game, as the main frame opens it.
    std::unique_ptr<BoardWindow> openBoardWindow() {
        return std::make_unique<BoardWindow>(session->game, *pictures, alert);
    }

    // The picture as the file beside the program holds it.
    QImage pictureFile(const std::string& name) const {
        return QImage(QString::fromStdString(dir.file(name).string()))
            .convertToFormat(QImage::Format_RGB32);
    }
    std::string journal() const { return dir.read("LastMove.dat"); }

    TempProgramDir dir;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<PictureLoader> pictures;
    AlertSound alert;
};

// What each board window test starts from: a program of its own and its
// board window, shown and active. A test class derives from it beside
// QObject; its init() calls openWindowOnANewProgram(), its cleanup() closeAll().
class BoardWindowCase {
  protected:
    void openWindowOnANewProgram() {
        program = std::make_unique<ProgramUnderTest>();
        openWindow();
    }
    // Another board window on the same program, as the main frame opens it.
    void openWindow() {
        form = program->openBoardWindow();
        form->show();
        activate(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void closeAll() {
        form.reset();
        program.reset();
    }

    std::unique_ptr<ProgramUnderTest> program;
    std::unique_ptr<BoardWindow> form;
};

inline SquareView* squareView(const BoardWindow& form, int index) {
    return form.findChild<SquareView*>(QStringLiteral("Picture1_%1").arg(index));
}

// The square that has the keyboard focus; -1 when the focus is elsewhere.
inline int focusedSquare() {
    auto* view = qobject_cast<SquareView*>(QApplication::focusWidget());
    return view ? view->index() : -1;
}

inline QImage shownImage(const SquareView* view) {
    return view->picture().toImage().convertToFormat(QImage::Format_RGB32);
}

// The message box the program is showing now, if any.
inline QMessageBox* shownMessage() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Presses OK in the message box the program is showing now.
inline void dismissMessage() {
    QMessageBox* box = shownMessage();
    if (box == nullptr) {
        throw std::runtime_error("no message box is showing");
    }
    box->button(QMessageBox::Ok)->click();
}

// Presses "Start Game" and OK in the message that follows, and waits for the board.
inline void pressStartGame(BoardWindow& form) {
    form.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    if (shownMessage() == nullptr) {
        waitForTheGames(); // a move before was still being written
    }
    dismissMessage();
    waitForTheGames();
    // Offscreen, no window manager gives the window back its activation
    // once the event loop has seen the message go.
    activate(form.window());
}

struct DeliveredDrop {
    bool enterAccepted;
    bool moveAccepted;
    bool dropAccepted;
};

// A drag of `data` entering `target`, moving over it and released there, delivered to the
// view as the window system delivers them. The drop is delivered even when
// the enter was refused, to show that the view checks again on drop.
inline DeliveredDrop deliverDrop(QWidget* target, const QMimeData& data) {
    const QPointF centre = QRectF(target->rect()).center();
    QDragEnterEvent enter(centre.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    static_cast<QObject*>(target)->event(&enter);
    QDragMoveEvent move(centre.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    static_cast<QObject*>(target)->event(&move);
    QDropEvent drop(centre, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    drop.ignore();
    static_cast<QObject*>(target)->event(&drop);
    return {enter.isAccepted(), move.isAccepted(), drop.isAccepted()};
}

// A drag of square `source` of `form` dropped on its square `target`; waits
// for what the drop did.
inline DeliveredDrop dragSquare(BoardWindow& form, Position source, Position target) {
    std::unique_ptr<QMimeData> data(squareView(form, source.number())->dragData());
    const DeliveredDrop delivered = deliverDrop(squareView(form, target.number()), *data);
    waitForTheGames();
    return delivered;
}

// A Yellow piece put on the top row (square 62, in the model only), then a
// drop that finds it there: the winner line appears and the drop is refused.
inline void declareYellowTheWinner(BoardWindow& form, BoardModel& model) {
    model.setSquareOccupant(62, Occupant::Yellow);
    dragSquare(form, 9, 17);
}

} // namespace kelvor::test
