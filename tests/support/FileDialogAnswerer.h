#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Writes contents to fileName, failing the test when it cannot.
void WriteFile(const QString &fileName, const QByteArray &contents);

// Answers every file dialog that opens while it lives: notes its title and mode, then chooses the
// file given, or cancels when there is none. Polls in real time, as a dialog runs its own loop.
class FileDialogAnswerer : public QObject
{
public:
    explicit FileDialogAnswerer(QString fileName);

    QStringList titles;
    QList<QFileDialog::AcceptMode> modes;
    bool savesFiles = false; // the last dialog's
    QStringList nameFilters; // the last dialog's
    QStringList folders;     // the folder each dialog opened in
    // The filter chosen in the dialog; none: the one it offers first.
    QString NameFilter;
    std::function<void()> WhileShown;
    // An existing file is replaced without the dialog's own question.
    bool OverwriteConfirmed = false;

private:
    QString fileName_;
    QTimer poll_;
};
