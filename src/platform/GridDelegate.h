#pragma once

#include <QHash>
#include <QPoint>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

// Paints a grid cell: its text from a cached layout, left-aligned and vertically centred, and its
// grid lines on the right and at the bottom. The trace grid repaints its whole view whenever a row
// is added; the standard delegate lays out and elides every text anew each time, and the view's
// own line drawing costs more than all of the cells.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The model row painted on a background of its own; -1 for none.
    void SetMarkedRow(int row, const QColor &background)
    {
        markedRow_ = row;
        markBackground_ = background;
    }

    // Cells (model column and row) painted on a background of their own, their text in italics
    // and underlined, so that they stand apart without colour too.
    void SetMarkedCells(std::vector<QPoint> cells, const QColor &background, const QColor &text)
    {
        markedCells_ = std::move(cells);
        cellBackground_ = background;
        cellText_ = text;
    }
    bool CellMarked(const QModelIndex &index) const
    {
        return std::find(markedCells_.begin(), markedCells_.end(), QPoint(index.column(), index.row()))
            != markedCells_.end();
    }

private:
    const QStaticText &Layout(const QString &text, const QFont &font) const;

    static constexpr int kPadding = 2;
    static constexpr int kCacheLimit = 4096;
    mutable QHash<QString, QStaticText> layouts_;
    mutable QFont cachedFont_;
    int markedRow_ = -1;
    QColor markBackground_;
    std::vector<QPoint> markedCells_;
    QColor cellBackground_;
    QColor cellText_;
};
