#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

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

private:
    const QStaticText &Layout(const QString &text, const QFont &font) const;

    static constexpr int kPadding = 2;
    static constexpr int kCacheLimit = 4096;
    mutable QHash<QString, QStaticText> layouts_;
    mutable QFont cachedFont_;
    int markedRow_ = -1;
    QColor markBackground_;
};
