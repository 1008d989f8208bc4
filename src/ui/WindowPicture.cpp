#include "WindowPicture.h"

#include "DialogZoom.h"
#include "GridCsv.h"
#include "SafeFile.h"
#include "SaveFolder.h"
#include "SysUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

void SavePicture(const QImage &picture, const QString &fileName)
{
    // Made in memory first: the PNG writer does not tell a failed write of its own, nor keep its reason.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(picture))
        throw NotSaved(fileName, writer.errorString());

    SafeFile file(fileName);
    if (!file.Open() || !file.Write(png.data()) || !file.Commit())
        throw NotSaved(file);
}

void SaveWindowPictureAs(QWidget &window)
{
    // Drawn from the widgets, before the dialog takes the focus from the window.
    const QImage picture = window.grab().toImage();
    QFileDialog dialog(&window, QCoreApplication::translate("WindowPicture", "Uložiť obrázok okna ako PNG"),
                       SaveFolder::PathOf(QCoreApplication::translate("WindowPicture", "okno.png")),
                       QStringLiteral("PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveFolder::Chosen(dialog.selectedFiles().first());
    SavePicture(picture, dialog.selectedFiles().first());
}
