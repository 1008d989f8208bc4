/*
 * Looks every 5 ms for a visible modal message box, copies what it shows into a Box and presses
 * OK, which lets the code that opened it go on. ErrorBox and PlainBox build the values to compare
 * with; the fields they do not set keep their defaults, so a box with other buttons or another
 * text format does not match.
 */
#include "ModalAnswerer.h"

#include "Application.h"
#include "Form.h"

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
    Box seen{box->windowTitle(), box->text(), box->icon(), box->windowModality(), {}, box->textFormat(), false};
    // The mnemonic mark goes, so "&OK" is kept as "OK".
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text().remove(u'&');
    seen.mainFormVisible = Application && Application->MainForm() && Application->MainForm()->isVisible();
    // Stored before WhileShown runs, so the callback finds this box as the last of Boxes().
    boxes_.push_back(seen);
    if (WhileShown)
        WhileShown();
    box->button(QMessageBox::Ok)->click();
}

bool ModalAnswerer::Box::operator==(const Box &other) const
{
    return title == other.title && text == other.text && icon == other.icon && modality == other.modality
        && buttons == other.buttons && textFormat == other.textFormat;
}

ModalAnswerer::Box ModalAnswerer::ErrorBox(const QString &text)
{
    Box box;
    // Needs a living Application, since the title is read from it.
    box.title = Application->Title();
    box.text = text;
    box.icon = QMessageBox::Critical;
    return box;
}

ModalAnswerer::Box ModalAnswerer::PlainBox(const QString &title, const QString &text)
{
    Box box;
    box.title = title;
    box.text = text;
    return box;
}

char *toString(const ModalAnswerer::Box &box)
{
    const QString text = QStringLiteral("Box(title '%1', text '%2', icon %3, modality %4, buttons [%5], format %6)")
                             .arg(box.title, box.text)
                             .arg(int(box.icon))
                             .arg(int(box.modality))
                             .arg(box.buttons.join(u','))
                             .arg(int(box.textFormat));
    // Qt Test frees this text with delete[], which suits memory from qstrdup.
    return qstrdup(text.toUtf8().constData());
}
