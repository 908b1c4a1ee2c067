#include "board_keyboard.h"

#include "square_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kelvor {

BoardKeyboard::BoardKeyboard(const std::array<SquareView*, ViewCount>& squares, QObject* parent)
    : QObject(parent), squares_(squares) {
    for (int i = 0; i < BoardSquares; ++i) {
        squares_[i]->installEventFilter(this);
        squares_[i]->setFocusPolicy(i == tabStop_ ? Qt::TabFocus : Qt::NoFocus);
    }
}

void BoardKeyboard::putBack() {
    if (lifted_) {
        squares_[*lifted_]->setLifted(false);
        lifted_.reset();
    }
}

void BoardKeyboard::pictureChanged(int square) {
    if (lifted_ == square) {
        putBack();
    }
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<SquareView*>(watched);
    if (view == nullptr || !isBoardSquare(view->index())) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(view->index(), *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // However the focus came (Tab, Shift+Tab, the window coming back),
        // the board's Tab stop is where it is.
        setTabStop(view->index());
        emit focusMoved(view);
        return false;
    case QEvent::Hide:
        pictureChanged(view->index());
        return false;
    default:
        return false;
    }
}

bool BoardKeyboard::keyPressed(int square, const QKeyEvent& key) {
    const Qt::KeyboardModifiers ignored =
        key.key() == Qt::Key_Backtab ? Qt::KeypadModifier | Qt::ShiftModifier : Qt::KeypadModifier;
    if ((key.modifiers() & ~ignored) != Qt::NoModifier || !squares_[square]->isVisible()) {
        return false;
    }
    std::optional<int> next;
    switch (key.key()) {
    case Qt::Key_Up:
        next = neighbour(square, 1, 0);
        break;
    case Qt::Key_Down:
        next = neighbour(square, -1, 0);
        break;
    case Qt::Key_Left:
        next = neighbour(square, 0, -1);
        break;
    case Qt::Key_Right:
        next = neighbour(square, 0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down lifts and drops nothing more.
        if (!key.isAutoRepeat()) {
            liftOrDrop(square);
        }
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return leaveBoard(key.key() == Qt::Key_Tab);
    case Qt::Key_Escape:
        if (!lifted_) {
            return false;
        }
        returnPiece();
        return true;
    default:
        return false;
    }
    // An arrow at the edge of the board stays on its square.
    if (next) {
        moveFocus(*next);
    }
    return true;
}

bool BoardKeyboard::leaveBoard(bool forward) {
    // The board is one stop: Tab goes on from its last square, Shift+Tab
    // back from its first, to the next control that takes the focus.
    QWidget* next = forward ? squares_[BoardSquares - 1]->nextInFocusChain()
                            : squares_[0]->previousInFocusChain();
    while (next != nullptr && next != squares_[tabStop_]) {
        const bool isSquare = qobject_cast<SquareView*>(next) != nullptr;
        if (!isSquare && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
            next->isEnabled()) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    }
    return false;
}

std::optional<int> BoardKeyboard::neighbour(int square, int rowStep, int columnStep) const {
    int row = rowOf(square) + rowStep;
    int column = columnOf(square) + columnStep;
    for (; row >= 0 && row < BoardSide && column >= 0 && column < BoardSide;
         row += rowStep, column += columnStep) {
        const int candidate = BoardSide * row + column;
        if (squares_[candidate]->isVisible()) {
            return candidate;
        }
    }
    return std::nullopt;
}

void BoardKeyboard::moveFocus(int square) {
    setTabStop(square);
    squares_[square]->setFocus(Qt::TabFocusReason);
}

void BoardKeyboard::setTabStop(int square) {
    if (square != tabStop_) {
        squares_[tabStop_]->setFocusPolicy(Qt::NoFocus);
    }
    tabStop_ = square;
    squares_[tabStop_]->setFocusPolicy(Qt::TabFocus);
}

void BoardKeyboard::liftOrDrop(int square) {
    if (!lifted_) {
        lifted_ = square;
        squares_[square]->setLifted(true);
        emit pieceLifted(square);
        return;
    }
    if (*lifted_ == square) {
        returnPiece();
        return;
    }
    const int source = *lifted_;
    putBack();
    squares_[square]->receiveDrop(source);
}

void BoardKeyboard::returnPiece() {
    const int square = *lifted_;
    putBack();
    emit pieceReturned(square);
}

} // namespace kelvor
