#pragma once

#include "game/module1.h"
#include "temp_program_dir.h"
#include "ui/board/form1.h"
#include "ui/board/square_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace kelvor::test {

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
        module = std::make_unique<Module1>(dir.path());
    }

    // The picture as the file beside the program holds it.
    QImage pictureFile(const std::string& name) const {
        return QImage(QString::fromStdString(dir.file(name).string()))
            .convertToFormat(QImage::Format_RGB32);
    }
    std::string journal() const { return dir.read("LastMove.dat"); }

    TempProgramDir dir;
    std::unique_ptr<Module1> module;
};

inline SquareView* squareView(const Form1& form, int index) {
    return form.findChild<SquareView*>(QStringLiteral("Picture1_%1").arg(index));
}

inline QImage shownImage(const SquareView* view) {
    return view->picture().toImage().convertToFormat(QImage::Format_RGB32);
}

// Answers the next modal message box with OK once it is up, after letting
// `inspect` look at it. Gives up after a few seconds if none appears.
inline void answerNextMessage(std::function<void(QMessageBox*)> inspect = {}) {
    // Owned by the application, so a timer still waiting at exit is not leaked.
    auto* timer = new QTimer(QCoreApplication::instance());
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr && ++*tries < 500) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (box != nullptr) {
            if (inspect) {
                inspect(box);
            }
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start(10);
}

inline void pressStartGame(Form1& form) {
    answerNextMessage();
    form.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
}

struct DropOutcome {
    bool enterAccepted;
    bool moveAccepted;
    bool dropAccepted;
};

// A drag of `data` entering `target`, moving over it and released there, delivered to the
// view as the window system delivers them. The drop is delivered even when
// the enter was refused, to show that the view checks again on drop.
inline DropOutcome deliverDrop(QWidget* target, const QMimeData& data) {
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

// A drag of square `source` of `form` dropped on its square `target`.
inline DropOutcome dragSquare(Form1& form, int source, int target) {
    std::unique_ptr<QMimeData> data(squareView(form, source)->dragData());
    return deliverDrop(squareView(form, target), *data);
}

} // namespace kelvor::test
