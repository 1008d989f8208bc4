#pragma once

#include "Control.h"

#include <QLineEdit>

class TEdit : public TControl<QLineEdit>
{
public:
    using TControl<QLineEdit>::TControl;

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
};
