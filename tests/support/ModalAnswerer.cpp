#include "ModalAnswerer.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <QAbstractButton>
#include <QApplication>

ModalAnswerer::ModalAnswerer()
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Answer);
    poll_.start();
}

void ModalAnswerer::Answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    Box seen{box->windowTitle(), box->text(), box->icon(), box->windowModality(), {}, false};
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text().remove(u'&');
    seen.mainFormVisible = Application && Application->MainForm() && Application->MainForm()->isVisible();
    boxes_.push_back(seen);
    if (WhileShown)
        WhileShown();
    box->button(QMessageBox::Ok)->click();
}
