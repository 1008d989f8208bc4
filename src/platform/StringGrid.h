#pragma once

#include "CellStore.h"
#include "Control.h"
#include "SysUtils.h"

#include <QTableView>

class GridModel;

// The error a grid raises for a cell or row count outside what it can hold.
Exception GridIndexOutOfRange();

// A grid of texts. RowCount rows, of which the first FixedRows (none or one) stand still, painted
// as a header in the button face, while the rest scroll. There are always fewer fixed rows than
// rows. Columns are 64 px wide and rows 24 px high; cells cannot be edited. A cell may be written
// in a row beyond RowCount: it shows once the row exists. Rows dropped by lowering RowCount start
// blank if they come back.
class TStringGrid : public TControl<QTableView>
{
public:
    explicit TStringGrid(QWidget *parent);
    ~TStringGrid() override;

    int ColCount() const { return cells_.Columns(); }
    void SetColCount(int columns);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int fixedRows);

    QString Cells(int column, int row) const;
    void SetCells(int column, int row, const QString &text);

    void ApplyZoom(int percent) override;

private:
    void CheckCell(int column, int row) const;
    void SizeCells();

    CellStore cells_;
    int rowCount_ = 0;
    int fixedRows_ = 0;
    GridModel *model_;
};
