#include "Panel.h"

TPanel::TPanel(QWidget *parent) : TControl<QFrame>(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}
