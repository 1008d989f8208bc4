#include "StringGrid.h"

#include "GridDelegate.h"
#include "GridModel.h"
#include "SysUtils.h"

#include <QHeaderView>

namespace {

constexpr int kColumnWidth = 64;
constexpr int kRowHeight = 24;

} // namespace

TStringGrid::TStringGrid(QWidget *parent) : TControl<QTableView>(parent), cells_(5), model_(new GridModel(this))
{
    model_->setParent(this);
    rowCount_ = 5;
    fixedRows_ = 1;
    setModel(model_);
    setItemDelegate(new GridDelegate(this));

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false); // the delegate draws the grid lines
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    // The fixed row is drawn by the horizontal header, so it stays in place while the rest scrolls.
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
    const int rowHeight = Zoom::Scale(kRowHeight, ZoomPercent());
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultSectionSize(Zoom::Scale(kColumnWidth, ZoomPercent()));
    horizontalHeader()->setFixedHeight(rowHeight);
}

void TStringGrid::ApplyZoom(int percent)
{
    TControl<QTableView>::ApplyZoom(percent);
    SizeCells();
}

Exception GridIndexOutOfRange()
{
    return Exception(QStringLiteral("Grid index out of range"));
}

TStringGrid::~TStringGrid()
{
    setModel(nullptr);
}

void TStringGrid::CheckCell(int column, int row) const
{
    if (column < 0 || column >= ColCount() || row < 0)
        throw GridIndexOutOfRange();
}

void TStringGrid::SetColCount(int columns)
{
    if (columns < 1)
        throw GridIndexOutOfRange();
    if (columns != ColCount())
        model_->Reshape([&] { cells_.SetColumns(columns); });
}

void TStringGrid::SetRowCount(int rows)
{
    if (rows < 1)
        throw GridIndexOutOfRange();
    if (rows == rowCount_)
        return;
    const auto apply = [&] {
        if (rows < rowCount_)
            cells_.ForgetRowsFrom(rows);
        rowCount_ = rows;
    };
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
    if (fixedRows == fixedRows_)
        return;
    if (fixedRows < 0 || fixedRows > 1 || fixedRows >= rowCount_)
        throw Exception(QStringLiteral("Fixed row count must be less than row count"));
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
    CheckCell(column, row);
    cells_.SetText(column, row, text);
    model_->CellChanged(column, row);
}
