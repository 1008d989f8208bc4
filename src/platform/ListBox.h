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
    void Clear() { clear(); }
    void Add(const QString &text);

    void ApplyZoom(int percent) override;

private:
    int itemHeight_ = 16;
};
