#pragma once

#include "Control.h"

#include <QFrame>

// A raised box that holds other controls.
class TPanel : public TControl<QFrame>
{
public:
    explicit TPanel(QWidget *parent);
};
