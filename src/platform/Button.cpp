/*
 * Forwards Qt's clicks to OnClick through the application's dispatcher, which catches a handler's
 * exceptions.
 */
#include "Button.h"

#include "Application.h"

TButton::TButton(QWidget *parent) : TControl<QPushButton>(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}
