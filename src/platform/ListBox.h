#pragma once

#include "Control.h"

#include <QListWidget>

// A list of texts, every item of the same height.
class TListBox : public TControl<QListWidget>
{
public:
    explicit TListBox(QWidget *parent);

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The item height at the current zoom.
    int ShownItemHeight() const { return Zoom::Scale(itemHeight_, ZoomPercent()); }
    int Count() const { return count(); }
    QString Item(int index) const;
    void Clear();
    void Add(const QString &text);

    void ApplyZoom(int percent) override;
    // Shows an earlier state of the list without changing its items: only the first count items.
    // ShowAll, or any change to the items, ends it.
    void ShowFirst(int count);
    void ShowAll();
    // How many items the list shows.
    int ShownCount() const { return shown_ < 0 ? Count() : shown_; }

private:
    // Hides or shows the items from first to last - 1.
    void SetHidden(int first, int last, bool hidden);

    int itemHeight_ = 16;
    int shown_ = -1; // every item
};
