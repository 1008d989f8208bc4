#pragma once

#include "Control.h"

#include <QLineEdit>

// A single-line text field with no length limit of its own: whatever is typed or pasted is kept
// whole, never cut to Qt's default of 32767 characters. A pasted line break cannot split it into
// lines: breaks at either end are dropped and any other becomes a blank.
class TEdit : public TControl<QLineEdit>
{
public:
    explicit TEdit(QWidget *parent);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
};
