#pragma once

#include "CellStore.h"
#include "Control.h"
#include "SysUtils.h"

#include <QPoint>
#include <QStringList>
#include <QTableView>

#include <optional>
#include <vector>

class GridDelegate;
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
    // Shows an earlier state of the grid without changing its cells or its row count: only the
    // first rowCount rows, and from firstReplacedRow on the given rows' texts in place of the
    // cells (a row or cell not given shows empty). ShowLive, or any change to the grid, ends it.
    void ShowView(int rowCount, int firstReplacedRow, std::vector<QStringList> replacedRows);
    void ShowLive();
    bool ShowsView() const { return view_.has_value(); }
    // What the grid shows: the view's rows and texts while it is shown, the cells otherwise.
    int ShownRowCount() const { return shownRows_ ? *shownRows_ : rowCount_; }
    QString ShownCells(int column, int row) const;

    // A row below the fixed one painted on this background, as shown (the view's or the cells');
    // -1 for none. The mark stays on that row number whatever the grid shows.
    void SetMarkedRow(int row, const QColor &background = QColor());
    int MarkedRow() const { return markedRow_; }
    // Cells (column, row; rows below the fixed one) marked on a background of their own, their
    // text in italics and underlined; a screen reader hears note after the text. The marks stay on
    // those cells whatever the grid shows.
    void SetMarkedCells(const std::vector<QPoint> &cells, const QColor &background, const QColor &text,
                        const QString &note);
    bool CellMarked(int column, int row) const;
    // A cell as a screen reader hears it: its text as shown, and the note of a marked cell.
    QString CellSaid(int column, int row) const;
    // Scrolls the least that brings the row into view; nothing for a row not shown.
    void ScrollToRow(int row);
    // Whether the whole row is in view.
    bool RowInView(int row) const;

private:
    struct View {
        int firstReplacedRow;
        std::vector<QStringList> replacedRows;
    };

    void CheckCell(int column, int row) const;
    void SizeCells();
    // Shows the view given with its row count, or the cells for none, and tells the table what
    // changed: rows taken away, then the texts of the rows kept, then rows added, so that each
    // step of the model's changes is one the table can follow.
    void Reshow(std::optional<View> view, std::optional<int> rows);

    CellStore cells_;
    int rowCount_ = 0;
    int fixedRows_ = 0;
    std::optional<View> view_;
    std::optional<int> shownRows_; // rows shown, while not all of them
    GridModel *model_;
    GridDelegate *delegate_;
    int markedRow_ = -1;
    std::vector<QPoint> markedCells_;
    QString markNote_;
};
