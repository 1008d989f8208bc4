/*
 * Translates between grid rows, which count the fixed rows, and model rows, which start below
 * them. Reads add FixedRows() to reach the grid; notices of change subtract it. No cell text is
 * kept here: data and headerData ask the grid each time. Changes of shape are passed in as a
 * function, run between the begin and end calls that Qt requires, so that views see the old shape
 * before and the new one after.
 */
#include "GridModel.h"

#include "StringGrid.h"

#include <algorithm>

GridModel::GridModel(const TStringGrid *grid) : QAbstractTableModel(nullptr), grid_(grid)
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows beneath a cell, so a valid parent has none.
    return parent.isValid() ? 0 : grid_->ShownRowCount() - grid_->FixedRows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : grid_->ColCount();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return grid_->ShownCells(index.column(), index.row() + grid_->FixedRows());
    case Qt::AccessibleTextRole:
        return grid_->CellSaid(index.column(), index.row() + grid_->FixedRows());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || grid_->FixedRows() == 0 || section >= grid_->ColCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return grid_->Cells(section, 0);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

void GridModel::ChangeRows(int oldRows, int newRows, const std::function<void()> &apply)
{
    const int fixed = grid_->FixedRows();
    if (newRows > oldRows) {
        // Qt wants the first and last new row, both included: with one fixed row, going from 5
        // grid rows to 8 inserts model rows 4 to 6.
        beginInsertRows(QModelIndex(), oldRows - fixed, newRows - fixed - 1);
        apply();
        endInsertRows();
    } else if (newRows < oldRows) {
        // The range counts rows as they stand before the removal: from 8 grid rows to 5, with one
        // fixed, model rows 4 to 6 go.
        beginRemoveRows(QModelIndex(), newRows - fixed, oldRows - fixed - 1);
        apply();
        endRemoveRows();
    } else {
        apply();
    }
}

void GridModel::Reshape(const std::function<void()> &apply)
{
    beginResetModel();
    apply();
    endResetModel();
}

void GridModel::CellChanged(int column, int row)
{
    if (row < grid_->FixedRows()) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else if (row < grid_->ShownRowCount()) {
        // A row past the shown ones has no model index, so its change is not announced.
        const QModelIndex cell = index(row - grid_->FixedRows(), column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

void GridModel::RowsChanged(int first, int last)
{
    const int fixed = grid_->FixedRows();
    // Fixed rows belong to the header and are left out: with one fixed, grid rows 0 to 3 become
    // model rows 0 to 2.
    first = std::max(first, fixed);
    if (last < first)
        return;
    emit dataChanged(index(first - fixed, 0), index(last - fixed, grid_->ColCount() - 1), {Qt::DisplayRole});
}
