/*
 * Looks every 5 ms for a visible modal file dialog, notes what it offers, and then accepts the
 * preset name or, when that is empty, rejects the dialog. The notes and WhileShown come before the
 * answer, while the dialog is still open.
 */
#include "FileDialogAnswerer.h"

#include <QApplication>
#include <QFile>
#include <QTest>

void WriteFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    // A failed QVERIFY returns from this function only; the caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

FileDialogAnswerer::FileDialogAnswerer(QString fileName) : fileName_(std::move(fileName))
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        titles << dialog->windowTitle();
        modes << dialog->acceptMode();
        savesFiles = dialog->acceptMode() == QFileDialog::AcceptSave;
        nameFilters = dialog->nameFilters();
        folders << dialog->directory().absolutePath();
        if (!NameFilter.isEmpty())
            dialog->selectNameFilter(NameFilter);
        if (WhileShown)
            WhileShown();
        if (fileName_.isEmpty()) {
            dialog->reject();
        } else {
            if (OverwriteConfirmed)
                dialog->setOption(QFileDialog::DontConfirmOverwrite); // as if answered Yes
            dialog->selectFile(fileName_);
            // QFileDialog makes accept protected; called through QDialog, where it is public and
            // virtual, it still reaches QFileDialog's own.
            static_cast<QDialog *>(dialog)->accept(); // as the Save or Open button does
        }
    });
    poll_.start();
}
