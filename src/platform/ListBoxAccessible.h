#pragma once

#include <QAccessibleWidget>

#include <vector>

class TListBox;

// What a screen reader reads of a list box: a list of the items it shows, one list item each, and
// nothing of the items a view hides (Qt's own interface of a list view counts hidden rows too).
class ListBoxAccessible : public QAccessibleWidget
{
public:
    explicit ListBoxAccessible(TListBox *list);
    ~ListBoxAccessible() override;

    // Makes every list box answer with this interface; once is enough.
    static void Install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    TListBox *List() const;

    // The interface of each row asked for so far, by row; kept while the list lives.
    mutable std::vector<QAccessible::Id> items_;
};
