#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <unordered_map>

class TStringGrid;

// What a screen reader reads of a string grid: a table of the rows the grid shows, the fixed row as
// its column headers. Children go row by row, the fixed row first, so child k is the cell at the
// grid's row k / ColCount() and column k % ColCount(); a cell reads its text from the grid when
// asked. A cell's interface is kept by that place, so rows that come or go leave the interfaces
// made so far as they are: Qt's own table interface keeps its cells by their index among all the
// children and moves every one of them each time a row is added, which after a reader had read a
// grid of thousands of cells cost a run at full speed more than half its pace.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(TStringGrid *grid);
    ~GridAccessible() override;

    // Makes every string grid answer with this interface; once is enough.
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The table's rows are the grid's rows below the fixed one.
    int rowCount() const override;
    int columnCount() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // The grid's cells cannot be selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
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
    // Nothing to do: a cell's interface stands for a place in the grid, not for a model index.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // The interface of the cell at the grid's row and column (row 0 is the fixed row, if there is
    // one), made the first time it is asked for; nullptr for a cell the grid does not show.
    QAccessibleInterface *Cell(int row, int column) const;
    // How many cell interfaces have been made: one for each cell ever asked for.
    std::size_t CellInterfaces() const { return cells_.size(); }

private:
    TStringGrid *Grid() const;

    mutable std::unordered_map<std::uint64_t, QAccessible::Id> cells_;
};
