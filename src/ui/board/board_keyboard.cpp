/*
 * Lets a player work the board by keyboard, through an event filter on the 64 board squares.
 * Arrows move the focus, and Space or Enter lifts a piece and then drops it. tabStop_ is the one
 * square Tab can reach; lifted_ is the square whose piece is up, if there is one. A drop is handed
 * to the target view's receiveDrop, so no move is judged here.
 */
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
        squares_[i]->setFocusPolicy(Position(i) == tabStop_ ? Qt::TabFocus : Qt::NoFocus);
    }
}

// Clears the view's mark and lifted_ together, without a signal. With nothing lifted it does
// nothing, so callers need not check.
void BoardKeyboard::putBack() {
    if (lifted_) {
        view(*lifted_)->setLifted(false);
        lifted_.reset();
    }
}

// A lift does not outlast the picture it began with. An empty lifted_ equals no square.
void BoardKeyboard::pictureChanged(Position square) {
    if (lifted_ == square) {
        putBack();
    }
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto* square = qobject_cast<SquareView*>(watched);
    if (square == nullptr || !square->position().isBoardSquare()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(square->position(), *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // However the focus came (Tab, Shift+Tab, the window coming back),
        // the board's Tab stop is where it is.
        setTabStop(square->position());
        emit focusMoved(square);
        // False lets the view handle the event as well; only keys used here are swallowed.
        return false;
    case QEvent::Hide:
        pictureChanged(square->position());
        return false;
    default:
        return false;
    }
}

bool BoardKeyboard::keyPressed(Position square, const QKeyEvent& key) {
    // Shift+Tab arrives as Backtab with Shift set, so Shift is let through for that key alone.
    // Ignoring the keypad flag makes keypad arrows and Enter work too, while Ctrl+Up, for example,
    // is passed on.
    const Qt::KeyboardModifiers ignored =
        key.key() == Qt::Key_Backtab ? Qt::KeypadModifier | Qt::ShiftModifier : Qt::KeypadModifier;
    if ((key.modifiers() & ~ignored) != Qt::NoModifier || !view(square)->isVisible()) {
        return false;
    }
    std::optional<Position> next;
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
            // With nothing lifted, Escape stays free for the window.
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
    // The focus chain is a ring, so coming round to the tab stop means that no other control takes
    // the focus.
    while (next != nullptr && next != view(tabStop_)) {
        // Palette slots are SquareViews too, so they are passed over with the board's squares.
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

// Steps over hidden squares: going right from square 0 with 1 hidden gives 2. One of the two steps
// must be nonzero, or the loop could stay on a hidden square for good.
std::optional<Position> BoardKeyboard::neighbour(Position square, int rowStep,
                                                 int columnStep) const {
    int row = square.row() + rowStep;
    int column = square.column() + columnStep;
    for (; row >= 0 && row < BoardSide && column >= 0 && column < BoardSide;
         row += rowStep, column += columnStep) {
        const Position candidate = Position::boardSquare(row, column);
        if (view(candidate)->isVisible()) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The FocusIn that follows sets the same tab stop again, which changes nothing.
void BoardKeyboard::moveFocus(Position square) {
    setTabStop(square);
    view(square)->setFocus(Qt::TabFocusReason);
}

// Takes Tab focus from the old square before giving it to the new one, so the board remains a
// single stop.
void BoardKeyboard::setTabStop(Position square) {
    if (square != tabStop_) {
        view(tabStop_)->setFocusPolicy(Qt::NoFocus);
    }
    tabStop_ = square;
    view(tabStop_)->setFocusPolicy(Qt::TabFocus);
}

void BoardKeyboard::liftOrDrop(Position square) {
    if (!lifted_) {
        lifted_ = square;
        view(square)->setLifted(true);
        emit pieceLifted(square);
        return;
    }
    if (*lifted_ == square) {
        returnPiece();
        return;
    }
    // Copied first, because putBack empties lifted_. The lift is over before the drop, so picture
    // changes during the move find nothing to put back.
    const Position source = *lifted_;
    putBack();
    view(square)->receiveDrop(source);
}

// Needs a lifted piece, which both callers check. Unlike putBack alone, it also announces the
// return.
void BoardKeyboard::returnPiece() {
    const Position square = *lifted_;
    putBack();
    emit pieceReturned(square);
}

} // namespace kelvor
