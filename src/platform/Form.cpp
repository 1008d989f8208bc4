#include "Form.h"

#include "Application.h"

#include <QCloseEvent>

TForm::TForm() : QWidget(nullptr)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(palette);
}

void TForm::SetPlacement(int left, int top, int clientWidth, int clientHeight)
{
    move(left, top);
    resize(clientWidth, clientHeight);
}

void TForm::DoCreate()
{
    if (OnCreate)
        Application->Dispatch([this] { OnCreate(this); });
}

void TForm::Close()
{
    TCloseAction action = caHide;
    if (OnClose)
        Application->Dispatch([this, &action] { OnClose(this, action); });
    if (action == caNone)
        return;
    if (this == Application->MainForm())
        Application->Terminate();
    else
        hide();
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Close();
}
