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
    int tabStop() const { return tabStop_; }
    std::optional<int> lifted() const { return lifted_; }

    // Puts a lifted piece back without a move.
    void putBack();
    // A square shows something new: a piece lifted from it is no longer there.
    void pictureChanged(int square);

  signals:
    // The focus moved to `square`, which should be scrolled into view.
    void focusMoved(SquareView* square);
    // The player lifted the piece on `square`, or put it back there unmoved.
    void pieceLifted(int square);
    void pieceReturned(int square);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(int square, const QKeyEvent& key);
    // The nearest visible square from `square` in the given direction, if any.
    std::optional<int> neighbour(int square, int rowStep, int columnStep) const;
    void moveFocus(int square);
    bool leaveBoard(bool forward);
    void setTabStop(int square);
    void liftOrDrop(int square);
    void returnPiece();

    const std::array<SquareView*, ViewCount>& squares_;
    int tabStop_ = 0;
    std::optional<int> lifted_;
};

} // namespace kelvor
