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
    int Count() const { return count(); }
    QString Item(int index) const;
    void Clear() { clear(); }
    void Add(const QString &text);

private:
    int itemHeight_ = 16;
};
