#pragma once

#include "model/codes.h"

#include <QObject>

#include <array>
#include <optional>

class QKeyEvent;

namespace kelvor {

class SquareView;

// Play on the board with the keyboard. The 64 squares are one stop in the
// window's Tab order; the arrow keys move the focus between visible squares
// as they lie on screen (Up towards the top row); Space or Enter lifts the
// piece on the focused square and, pressed on another square, drops it there
// as a mouse drop does: that square asks for the move. Esc, or pressing again
// on the lifted square, puts the piece back without a move. Palette slots and
// hidden squares never take the focus.
class BoardKeyboard : public QObject {
    Q_OBJECT
  public:
    BoardKeyboard(const std::array<SquareView*, ViewCount>& squares, QObject* parent = nullptr);

    // The square that takes the focus when Tab reaches the board.
    Position tabStop() const { return tabStop_; }
    std::optional<Position> lifted() const { return lifted_; }

    // Puts a lifted piece back without a move.
    void putBack();
    // A square shows something new: a piece lifted from it is no longer there.
    void pictureChanged(Position square);

  signals:
    // The focus moved to `square`, which should be scrolled into view.
    void focusMoved(SquareView* square);
    // The player lifted the piece on `square`, or put it back there unmoved.
    void pieceLifted(kelvor::Position square);
    void pieceReturned(kelvor::Position square);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(Position square, const QKeyEvent& key);
    // The nearest visible square from `square` in the given direction, if any.
    std::optional<Position> neighbour(Position square, int rowStep, int columnStep) const;
    void moveFocus(Position square);
    bool leaveBoard(bool forward);
    void setTabStop(Position square);
    void liftOrDrop(Position square);
    SquareView* view(Position square) const { return squares_[square.number()]; }
    void returnPiece();

    const std::array<SquareView*, ViewCount>& squares_;
    Position tabStop_{0};
    std::optional<Position> lifted_;
};

} // namespace kelvor
