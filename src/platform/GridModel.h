#pragma once

#include <QAbstractTableModel>

#include <functional>

class TStringGrid;

// Shows a TStringGrid's cells to its view: the fixed row, if any, as the horizontal header, the
// other rows as the model's rows. The grid tells it of every change.
class GridModel : public QAbstractTableModel
{
public:
    explicit GridModel(const TStringGrid *grid);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // apply changes the grid's row count from oldRows to newRows, with the fixed rows unchanged.
    void ChangeRows(int oldRows, int newRows, const std::function<void()> &apply);
    // apply changes the fixed rows or the columns.
    void Reshape(const std::function<void()> &apply);
    void CellChanged(int column, int row);
    // The texts of grid rows first .. last may have changed; nothing when last < first.
    void RowsChanged(int first, int last);

private:
    const TStringGrid *grid_;
};
