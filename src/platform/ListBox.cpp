/*
 * Keeps a list of equally high items and can show just its first few. The delegate asks the list
 * for the zoomed height, so a new height or zoom needs a new layout. Hiding works on row flags,
 * with shown_ as the record of where the hidden tail begins.
 */
#include "ListBox.h"

#include "ListBoxAccessible.h"

#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(const TListBox *list) : QStyledItemDelegate(const_cast<TListBox *>(list)), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->ShownItemHeight());
    }

private:
    const TListBox *list_;
};

} // namespace

TListBox::TListBox(QWidget *parent) : TControl<QListWidget>(parent)
{
    ListBoxAccessible::Install();
    setUniformItemSizes(true);
    // The view does not own its delegate; the list, passed as its parent, deletes it.
    setItemDelegate(new FixedHeightDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    doItemsLayout();
}

void TListBox::ApplyZoom(int percent)
{
    TControl<QListWidget>::ApplyZoom(percent);
    doItemsLayout();
}

QString TListBox::Item(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->text() : QString();
}

void TListBox::Clear()
{
    // Done first, so that shown_ does not go on counting items that are gone.
    ShowAll();
    clear();
}

void TListBox::Add(const QString &text)
{
    // Otherwise the new item would appear after a hidden stretch and ShownCount would miss it.
    ShowAll();
    addItem(text);
}

void TListBox::ShowFirst(int count)
{
    // Only the rows between the old and new count are touched: of 10 items, ShowFirst(4) hides
    // rows 4 to 9, and ShowFirst(7) then shows 4 to 6 again.
    count = std::clamp(count, 0, Count());
    const int before = ShownCount();
    if (count < before)
        SetHidden(count, before, true);
    else
        SetHidden(before, count, false);
    shown_ = count;
}

void TListBox::ShowAll()
{
    if (shown_ < 0)
        return;
    SetHidden(shown_, Count(), false);
    shown_ = -1;
}

void TListBox::SetHidden(int first, int last, bool hidden)
{
    for (int row = first; row < last; ++row)
        setRowHidden(row, hidden);
}
