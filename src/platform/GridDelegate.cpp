/*
 * Paints one cell in layers: the marked row's background, then a marked cell's background, then
 * the grid lines, then the text. Paint takes its text from the model and its layout from Layout,
 * which keeps prepared layouts by text for the font last used. The cache is mutable because
 * painting is const.
 */
#include "GridDelegate.h"

#include <QPainter>

const QStaticText &GridDelegate::Layout(const QString &text, const QFont &font) const
{
    // The key is the text alone, so a change of font must drop every layout. Clearing comes before
    // the lookup, so the reference returned stays good until the next call.
    if (font != cachedFont_ || layouts_.size() >= kCacheLimit) {
        layouts_.clear();
        cachedFont_ = font;
    }
    auto found = layouts_.find(text);
    if (found == layouts_.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        found = layouts_.insert(text, layout);
    }
    return *found;
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect;
    if (index.row() == markedRow_)
        painter->fillRect(cell, markBackground_);
    const bool cellMarked = CellMarked(index);
    if (cellMarked)
        painter->fillRect(cell, cellBackground_);
    const QColor lineColor = option.palette.color(QPalette::Mid);
    // QRect::right() is left + width - 1: a cell at x 10, 50 wide, gets its line at 59, inside the
    // cell.
    painter->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), lineColor);
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), lineColor);

    const QString text = index.data(Qt::DisplayRole).toString();
    // An empty cell ends here, its backgrounds and lines already drawn.
    if (text.isEmpty())
        return;
    QFont font = option.font;
    if (cellMarked) {
        font.setItalic(true);
        font.setUnderline(true);
    }
    const QStaticText &layout = Layout(text, font);
    const QSizeF size = layout.size();
    // Leaves out the line pixels: a cell 50 by 20 keeps 47 by 19 for text.
    const QRect inside = cell.adjusted(kPadding, 0, -1, -1);
    const QPointF origin(inside.left(), inside.top() + (inside.height() - size.height()) / 2);

    // The view sets its own pen for everything it draws itself, so pen and font are left as set.
    painter->setFont(font);
    painter->setPen(cellMarked ? cellText_ : option.palette.color(QPalette::Text));
    if (size.width() <= inside.width()) {
        painter->drawStaticText(origin, layout);
    } else {
        painter->save();
        painter->setClipRect(inside);
        painter->drawStaticText(origin, layout);
        painter->restore();
    }
}
