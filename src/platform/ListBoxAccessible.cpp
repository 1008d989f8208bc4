/*
 * Answers accessibility queries for a list box and its rows. The factory makes one interface per
 * list, which makes a row's interface when it is first asked for and registers it with Qt, keeping
 * only the id. A row holds just its list and number, so text, place and state are read from the
 * list at each query. Rows beyond the shown count turn invalid but stay registered until the
 * list's interface is destroyed.
 */
#include "ListBoxAccessible.h"

#include "ListBox.h"

#include <QPointer>

namespace {

// One row of the list, read from the list each time, so it always tells the item as shown now.
class ListItemAccessible final : public QAccessibleInterface
{
public:
    ListItemAccessible(TListBox *list, int row) : list_(list), row_(row) {}

    int Row() const { return row_; }

    // Validity follows ShowFirst: row 6 is invalid while 4 items are shown and valid again once 7
    // are. The guarded pointer turns null when the list is destroyed.
    bool isValid() const override { return list_ && row_ < List()->ShownCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? List()->Item(row_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The item's rectangle is in viewport coordinates, so it is the viewport, not the list,
        // that maps it to the screen.
        const QRect shown = List()->visualItemRect(List()->item(row_));
        return QRect(List()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const TListBox *list = List();
        state.selectable = true;
        state.focusable = true;
        state.selected = list->item(row_)->isSelected();
        state.focused = list->hasFocus() && list->currentRow() == row_;
        // This is for rows scrolled out of view; hidden ones were already reported invalid above.
        if (!list->viewport()->rect().intersects(list->visualItemRect(list->item(row_)))) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    TListBox *List() const { return static_cast<TListBox *>(list_.data()); }

    QPointer<QListWidget> list_;
    int row_;
};

QAccessibleInterface *ListBoxFactory(const QString &className, QObject *object)
{
    // Qt asks the factories with class names up the object's class chain. The cast below then
    // tells a TListBox from any other QListWidget, and nullptr leaves that one to other factories.
    if (className != QLatin1String("QListWidget"))
        return nullptr;
    auto *list = dynamic_cast<TListBox *>(object);
    return list ? new ListBoxAccessible(list) : nullptr;
}

} // namespace

ListBoxAccessible::ListBoxAccessible(TListBox *list) : QAccessibleWidget(list, QAccessible::List)
{
}

ListBoxAccessible::~ListBoxAccessible()
{
    // Registered interfaces belong to Qt's cache, so they are removed by id; 0 marks a row never
    // asked for.
    for (QAccessible::Id id : items_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void ListBoxAccessible::Install()
{
    // Every TListBox constructor calls Install; the static's initializer runs once, so the factory
    // is added once.
    static const bool installed = [] {
        QAccessible::installFactory(ListBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TListBox *ListBoxAccessible::List() const
{
    return static_cast<TListBox *>(widget());
}

int ListBoxAccessible::childCount() const
{
    return List()->ShownCount();
}

QAccessibleInterface *ListBoxAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Rows may be asked for in any order: if row 5 comes first, the vector grows to 6 entries,
    // rows 0 to 4 still 0.
    if (std::size_t(index) >= items_.size())
        items_.resize(std::size_t(index) + 1, 0);
    // Taken after the resize, which can move the entries.
    QAccessible::Id &id = items_[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new ListItemAccessible(List(), index));
    return QAccessible::accessibleInterface(id);
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const ListItemAccessible *>(child);
    // Refuses another list's rows and rows no longer shown.
    if (!item || item->parent() != this || !item->isValid())
        return -1;
    return item->Row();
}

QAccessibleInterface *ListBoxAccessible::childAt(int x, int y) const
{
    const QPoint inViewport = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = List()->indexAt(inViewport);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ListBoxAccessible::focusChild() const
{
    // With no current row, currentRow() is -1, which child() answers with nullptr, as it does for
    // a hidden row.
    return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
}
