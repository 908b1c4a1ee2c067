/*
 * Presents the board to assistive tools as a table of cells. The first BoardGrid registers a
 * factory with Qt, which calls it when an object needs an accessible interface. The table finds a
 * cell by searching the grid's children, and a cell finds its table through its parent, so both
 * directions depend on the squares being direct children of the grid.
 */
#include "board_grid.h"

#include "model/codes.h"
#include "square_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include <array>

namespace kelvor {

namespace {

// One square as a table cell. Row and column come from the view's position, which throws for
// anything but a board square, so gridInterface must not make a cell for a palette slot.
class SquareCellInterface : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit SquareCellInterface(SquareView* square)
        : QAccessibleWidget(square, QAccessible::Cell), square_(square) {}

    // The cast to the table-cell base has to come before the conversion to void*: that base lies
    // at another address than the start of the object, and the caller uses the pointer as that
    // base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : QAccessibleWidget::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return square_->position().column(); }
    int rowIndex() const override { return square_->position().row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The parent widget is the grid, so its interface is the BoardTableInterface.
    QAccessibleInterface* table() const override { return parent(); }

  private:
    SquareView* square_;
};

// The board as a table of fixed size. It has no selection: the queries report nothing selected and
// the requests to select are refused.
class BoardTableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardTableInterface(BoardGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table), grid_(grid) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        SquareView* square = grid_->squareAt(row, column);
        return square != nullptr ? QAccessible::queryAccessibleInterface(square) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Spoken numbers start at 1, so column 0 is read as "column 1".
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("BoardGrid", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("BoardGrid", "row %1").arg(row + 1);
    }
    int columnCount() const override { return BoardSide; }
    int rowCount() const override { return BoardSide; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    BoardGrid* grid_;
};

// Null lets Qt try its other factories, so palette slots and other widgets keep their usual
// interface. BoardGrid declares no Q_OBJECT, which rules out qobject_cast for it.
QAccessibleInterface* gridInterface(const QString&, QObject* object) {
    if (auto* grid = dynamic_cast<BoardGrid*>(object)) {
        return new BoardTableInterface(grid);
    }
    auto* square = dynamic_cast<SquareView*>(object);
    if (square != nullptr && square->position().isBoardSquare() &&
        dynamic_cast<BoardGrid*>(square->parentWidget()) != nullptr) {
        return new SquareCellInterface(square);
    }
    return nullptr;
}

} // namespace

BoardGrid::BoardGrid(QWidget* canvas) : QWidget(canvas) {
    // A static local runs its initialiser once, so further grids do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(gridInterface);
        return true;
    }();
    Q_UNUSED(installed);
    //: The board's name for screen readers: a table of 8 by 8 squares.
    setAccessibleName(QCoreApplication::translate("BoardGrid", "Board"));
    setGeometry(canvas->rect());
    lower();
}

// Compares positions, so the order in which the squares were added does not matter. The range
// check comes first because boardSquare throws outside 0..7, whereas callers here get null. Row 2,
// column 3 looks for square 19.
SquareView* BoardGrid::squareAt(int row, int column) const {
    if (row < 0 || row >= BoardSide || column < 0 || column >= BoardSide) {
        return nullptr;
    }
    for (QObject* child : children()) {
        auto* square = qobject_cast<SquareView*>(child);
        if (square != nullptr && square->position() == Position::boardSquare(row, column)) {
            return square;
        }
    }
    return nullptr;
}

} // namespace kelvor
