/*
 * Wraps Qt's push button as a control with a caption and an assignable click handler.
 */
#pragma once

#include "Control.h"

#include <QPushButton>

class TButton : public TControl<QPushButton>
{
public:
    explicit TButton(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }

    TNotifyEvent OnClick;
};
