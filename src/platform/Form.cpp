#include "Form.h"

#include "Application.h"

#include "SysUtils.h"

#include <QCloseEvent>

TForm::TForm() : QWidget(nullptr), clientSize_(size()), font_(font())
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(palette);
}

void TForm::SetPlacement(int left, int top, int clientWidth, int clientHeight)
{
    move(left, top);
    clientSize_ = QSize(clientWidth, clientHeight);
    resize(Zoom::Scale(clientSize_, zoom_));
}

void TForm::SetClientSize(int clientWidth, int clientHeight)
{
    clientSize_ = QSize(clientWidth, clientHeight);
    resize(Zoom::Scale(clientSize_, zoom_));
}

void TForm::SetFont(const QFont &font)
{
    font_ = font;
    setFont(Zoom::Scale(font_, zoom_));
}

void TForm::SetZoom(int percent)
{
    if (!Zoom::IsStep(percent))
        throw Exception(QStringLiteral("Zoom %1 % is not one of %2").arg(percent).arg(Zoom::StepsText()));
    zoom_ = percent;
    setFont(Zoom::Scale(font_, zoom_));
    resize(Zoom::Scale(clientSize_, zoom_));
    for (QWidget *child : findChildren<QWidget *>()) {
        if (auto *control = dynamic_cast<Zoomable *>(child))
            control->ApplyZoom(zoom_);
    }
}

void TForm::ZoomByKey(int percent)
{
    if (percent == zoom_)
        return;
    SetZoom(percent);
    if (OnZoom)
        OnZoom(this);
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
