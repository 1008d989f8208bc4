/*
 * A table of texts whose cells live in cells_ and reach Qt through model_, with the fixed row
 * drawn by the horizontal header. Grid rows count the fixed row and model rows do not, so a row
 * loses fixedRows_ on its way to the model or the delegate. A view can lie over the cells, and the
 * methods that change cells or counts call ShowLive first, so they start from the live rows.
 * Changes of shape run as callbacks inside the model's Reshape or ChangeRows, which lets the table
 * follow them.
 */
#include "StringGrid.h"

#include "GridAccessible.h"
#include "GridDelegate.h"
#include "GridHeader.h"
#include "GridModel.h"
#include "SysUtils.h"

#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int kColumnWidth = 64;
constexpr int kRowHeight = 24;

} // namespace

TStringGrid::TStringGrid(QWidget *parent) : TControl<QTableView>(parent), cells_(5), model_(new GridModel(this))
{
    GridAccessible::Install();
    model_->setParent(this);
    // The counts are in place before setModel, when the table first looks at the model.
    rowCount_ = 5;
    fixedRows_ = 1;
    setModel(model_);
    delegate_ = new GridDelegate(this);
    setItemDelegate(delegate_);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, as from any other: the arrows move inside the grid.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false); // the delegate draws the grid lines
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    // Qt holds sections to a minimum size, which could otherwise keep cells larger than a small
    // zoom asks for.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    // The fixed row is drawn by the horizontal header, so it stays in place while the rest scrolls.
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    QHeaderView *header = horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    SizeCells();
}

void TStringGrid::SizeCells()
{
    // At 150 percent a cell is 96 by 36 pixels; the header takes the row height so that the fixed
    // row matches the others.
    const int rowHeight = Zoom::Scale(kRowHeight, ZoomPercent());
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultSectionSize(Zoom::Scale(kColumnWidth, ZoomPercent()));
    horizontalHeader()->setFixedHeight(rowHeight);
}

void TStringGrid::ApplyZoom(int percent)
{
    // The base class goes first because SizeCells reads ZoomPercent().
    TControl<QTableView>::ApplyZoom(percent);
    SizeCells();
}

void TStringGrid::SetMarkedRow(int row, const QColor &background)
{
    const int old = markedRow_;
    // A fixed or negative row clears the mark. With one fixed row, grid row 3 is the delegate's
    // row 2.
    markedRow_ = row >= fixedRows_ ? row : -1;
    delegate_->SetMarkedRow(markedRow_ >= 0 ? markedRow_ - fixedRows_ : -1, background);
    if (old >= 0 || markedRow_ >= 0)
        viewport()->update();
}

void TStringGrid::SetMarkedCells(const std::vector<QPoint> &cells, const QColor &background, const QColor &text,
                                 const QString &note)
{
    if (cells == markedCells_ && note == markNote_)
        return;
    markedCells_ = cells;
    markNote_ = note;
    std::vector<QPoint> modelCells;
    // markedCells_ keeps grid rows for CellMarked, while the delegate gets model rows and none of
    // the fixed row, which it does not draw.
    for (const QPoint &cell : cells) {
        if (cell.y() >= fixedRows_)
            modelCells.emplace_back(cell.x(), cell.y() - fixedRows_);
    }
    delegate_->SetMarkedCells(std::move(modelCells), background, text);
    viewport()->update();
}

bool TStringGrid::CellMarked(int column, int row) const
{
    return std::find(markedCells_.begin(), markedCells_.end(), QPoint(column, row)) != markedCells_.end();
}

QString TStringGrid::CellSaid(int column, int row) const
{
    const QString text = ShownCells(column, row);
    if (text.isEmpty() || !CellMarked(column, row))
        return text;
    return text + QLatin1Char(' ') + markNote_;
}

void TStringGrid::ScrollToRow(int row)
{
    // The bounds are those of what is shown, so a live row that a shorter view leaves out is
    // passed over.
    if (row < fixedRows_ || row >= ShownRowCount())
        return;
    scrollTo(model_->index(row - fixedRows_, 0), QAbstractItemView::EnsureVisible);
}

bool TStringGrid::RowInView(int row) const
{
    if (row < fixedRows_ || row >= ShownRowCount())
        return false;
    const QRect cell = visualRect(model_->index(row - fixedRows_, 0));
    // QRect's bottom is the last pixel inside: a row 24 high at the top ends at 23 and just fits a
    // viewport of 24.
    return cell.isValid() && cell.top() >= 0 && cell.bottom() < viewport()->height();
}

Exception GridIndexOutOfRange()
{
    return Exception(QStringLiteral("Grid index out of range"));
}

TStringGrid::~TStringGrid()
{
    // Members are destroyed before the base classes and child objects, so the table lets go of the
    // model while cells_ still exists.
    setModel(nullptr);
}

void TStringGrid::CheckCell(int column, int row) const
{
    // A row has no upper limit here, since cells beyond RowCount may be written and read.
    if (column < 0 || column >= ColCount() || row < 0)
        throw GridIndexOutOfRange();
}

void TStringGrid::SetColCount(int columns)
{
    // The view ends even when the count is then refused or unchanged.
    ShowLive();
    if (columns < 1)
        throw GridIndexOutOfRange();
    if (columns != ColCount())
        model_->Reshape([&] { cells_.SetColumns(columns); });
}

void TStringGrid::SetRowCount(int rows)
{
    ShowLive();
    if (rows < 1)
        throw GridIndexOutOfRange();
    if (rows == rowCount_)
        return;
    const auto apply = [&] {
        if (rows < rowCount_)
            cells_.ForgetRowsFrom(rows);
        rowCount_ = rows;
    };
    // Going from 5 rows to 1 with a fixed row leaves no fixed rows: the header is hidden and the
    // remaining row becomes an ordinary one, so the whole model is reshaped.
    if (fixedRows_ >= rows) {
        // There are always fewer fixed rows than rows.
        model_->Reshape([&] {
            apply();
            fixedRows_ = rows - 1;
        });
        horizontalHeader()->setVisible(fixedRows_ > 0);
    } else {
        model_->ChangeRows(rowCount_, rows, apply);
    }
}

void TStringGrid::SetFixedRows(int fixedRows)
{
    ShowLive();
    if (fixedRows == fixedRows_)
        return;
    if (fixedRows < 0 || fixedRows > 1 || fixedRows >= rowCount_)
        throw Exception(QStringLiteral("Fixed row count must be less than row count"));
    // Turning the fixed row on or off shifts the number of every model row by one.
    model_->Reshape([&] { fixedRows_ = fixedRows; });
    horizontalHeader()->setVisible(fixedRows_ > 0);
}

QString TStringGrid::Cells(int column, int row) const
{
    CheckCell(column, row);
    return cells_.Text(column, row);
}

void TStringGrid::SetCells(int column, int row, const QString &text)
{
    ShowLive();
    CheckCell(column, row);
    cells_.SetText(column, row, text);
    model_->CellChanged(column, row);
}

QString TStringGrid::ShownCells(int column, int row) const
{
    CheckCell(column, row);
    // With firstReplacedRow 3 and two rows given, row 2 shows its cell, row 4 the second list and
    // row 5 nothing. A list too short for the column also gives an empty text.
    if (!view_ || row < view_->firstReplacedRow)
        return cells_.Text(column, row);
    const std::size_t replaced = std::size_t(row - view_->firstReplacedRow);
    if (replaced >= view_->replacedRows.size())
        return QString();
    return view_->replacedRows[replaced].value(column);
}

void TStringGrid::ShowView(int rowCount, int firstReplacedRow, std::vector<QStringList> replacedRows)
{
    // The fixed row stays: a view shows at least one row below it.
    if (rowCount <= fixedRows_ || firstReplacedRow < fixedRows_)
        throw GridIndexOutOfRange();
    Reshow(View{firstReplacedRow, std::move(replacedRows)}, rowCount);
}

void TStringGrid::ShowLive()
{
    if (view_)
        Reshow(std::nullopt, std::nullopt);
}

// From 10 live rows to a view of 6 replaced from row 4: rows 6 to 9 are removed, rows 4 and 5 are
// reported changed, and nothing is added. Going back, rows 4 and 5 change again and then rows 6 to
// 9 are added.
void TStringGrid::Reshow(std::optional<View> view, std::optional<int> rows)
{
    const int oldRows = ShownRowCount();
    const int newRows = rows ? *rows : rowCount_;
    const int oldFirstReplaced = view_ ? view_->firstReplacedRow : oldRows;
    const int newFirstReplaced = view ? view->firstReplacedRow : newRows;
    const int keptRows = std::min(oldRows, newRows);

    model_->ChangeRows(oldRows, keptRows, [&] { shownRows_ = keptRows; });
    // The texts are swapped while only rows common to both states are shown, so neither state is
    // asked for a row it lacks.
    view_ = std::move(view);
    // Rows above both views' replaced rows show the cells in both.
    model_->RowsChanged(std::min(oldFirstReplaced, newFirstReplaced), keptRows - 1);
    model_->ChangeRows(keptRows, newRows, [&] { shownRows_ = newRows; });
    // Without an override, ShownRowCount follows rowCount_ again.
    if (!rows)
        shownRows_.reset();
}
