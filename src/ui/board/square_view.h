#pragma once

#include "model/move.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QMimeData;

namespace kelvor {

class SquareDrag;

// One square view of the board window: shows a picture from its top-left
// corner, starts a drag as soon as it is pressed, and reports drops of this
// window's own squares on it. Hidden views take part in neither. It takes
// the focus only from the keyboard (see BoardKeyboard), and marks itself
// when it has the focus or its piece is lifted.
class SquareView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)

  public:
    SquareView(Position position, const SquareDrag& dragFormat, QWidget* parent = nullptr);

    Position position() const { return position_; }
    // The entry's number, by which tools find the view.
    int index() const { return position_.number(); }
    const QPixmap& picture() const { return picture_; }

    // The data a drag of this view carries; the caller owns it.
    QMimeData* dragData() const;

    // `subject` says in words what stands on the square, for assistive tools,
    // which find the square by its number in the description ("square 9").
    void setPicture(const QPixmap& picture, const QString& subject);

    // A square of this window, possibly this very one, is dropped here, by
    // the mouse or from the keyboard: asks for the move.
    void receiveDrop(Position source);

    // A piece lifted from the keyboard: marked on screen and told to assistive tools.
    void setLifted(bool lifted);
    bool isLifted() const { return lifted_; }

    QSize sizeHint() const override;

  signals:
    // A move onto this square was asked for (see receiveDrop()).
    void moveRequested(kelvor::Move move);
    // Asks for this square's cells. A press always starts a drag, so a player
    // never sends it; inspection tools do.
    void informationRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool acceptsDrop(const QMimeData* data) const;
    QPixmap dragOutline() const;
    void paintMarks(QPainter& painter) const;

    const Position position_;
    const SquareDrag& dragFormat_;
    QPixmap picture_;
    bool lifted_ = false;
};

} // namespace kelvor
