#include "Label.h"

TLabel::TLabel(QWidget *parent) : TControl<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    SetColor(clBtnFace);
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    FitToCaption();
}

void TLabel::SetColor(TColor color)
{
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToCaption();
}

void TLabel::SetCentered(bool centered)
{
    setAlignment(centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::FitToCaption()
{
    if (autoSize_)
        resize(sizeHint());
}
