#include "WindowPicture.h"

#include "DialogZoom.h"
#include "GridCsv.h"
#include "SysUtils.h"

#include <QFileDialog>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

void SaveWindowPicture(QWidget &window, const QString &fileName)
{
    // Drawn from the widgets, so a box or a dialog over the window is not in it.
    const QImage picture = window.grab().toImage();
    QSaveFile file(fileName);
    // Unbuffered, so a write that fails half-way is seen: Qt 6.4 would commit the part written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw NotSaved(fileName, file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        throw NotSaved(fileName, reason);
    }
    if (!file.commit())
        throw NotSaved(fileName, file.errorString());
}

void SaveWindowPictureAs(QWidget &window)
{
    QFileDialog dialog(&window, QStringLiteral("Uložiť obrázok okna ako PNG"), QStringLiteral("okno.png"),
                       QStringLiteral("PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveWindowPicture(window, dialog.selectedFiles().first());
}
