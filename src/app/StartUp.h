#pragma once

#include "CommandLine.h"
#include "LessonFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TForm1;

// The zoom chosen last with the keys, kept for the next start in the freedesktop configuration
// folder (~/.config/cifry/cifry.conf), and beside it whether F6 left the teaching view on and the
// folder a file was saved in last.
//
// The file is read and written here, not through QSettings: only a regular file (or a symbolic
// link to one that is recognisably this program's settings) is read, never by a call that could
// wait, and it is written as every file of the program is (SafeFile), with no lock to wait for. A
// file that cannot be read or written is told once on standard error and ignored from then on;
// the program runs on with the defaults.
class ZoomMemory
{
public:
    // Far more than "[General]\nzoom=300\nteachingView=false\n"; a larger file is not ours.
    static constexpr qint64 kLargestFile = 4096;

    // $XDG_CONFIG_HOME/cifry/cifry.conf, or ~/.config/cifry/cifry.conf when XDG_CONFIG_HOME is not
    // an absolute path; nothing when HOME is not one either.
    static std::optional<QString> DefaultFileName();

    // At the default file name; with none, nothing is stored, and that is told once on standard error.
    ZoomMemory();
    // A file of one's own, for a test.
    explicit ZoomMemory(const QString &fileName);

    // Nothing when none was stored, or when what is stored is not a zoom step.
    std::optional<int> Load() const;
    void Save(int percent);
    // Whether F6 left the teaching view on, stored beside the zoom.
    std::optional<bool> LoadTeachingView() const;
    void SaveTeachingView(bool on);
    // The folder a file was saved in last, where the save dialogs open; stored beside the zoom.
    std::optional<QString> LoadSaveFolder() const;
    void SaveSaveFolder(const QString &folder);

    // Empty when there is no folder to keep it in.
    const QString &FileName() const { return fileName_; }

private:
    // The file's contents; nothing when there is no file or it is ignored.
    std::optional<QByteArray> Read() const;
    // Everything the file holds.
    struct Values {
        std::optional<int> percent;
        std::optional<bool> teachingView;
        std::optional<QString> saveFolder;
    };
    Values LoadAll() const;
    // Writes the file anew with the values given.
    void Write(const Values &values);
    // Whether there is a file name; the first time there is none, says so.
    bool HasFile() const;
    void Ignore(const QString &reason) const;

    QString fileName_;
    mutable bool ignored_ = false;
};

// Before anything is written: a write beyond the file size limit (ulimit -f) fails with EFBIG and is
// told like any other failed write, instead of ending the program by SIGXFSZ.
void IgnoreFileSizeSignal();

// Before anything is opened: a standard output or error that was closed gets /dev/null opened for
// reading in its place, so a write to it still fails with EBADF, and no file the program opens
// later (Qt's own included) takes its number and receives what was meant for it.
void HoldClosedStandardStreams();

// Puts the command line's start-up values into the freshly created window: the number field's
// text, the slider, the zoom (the command line's, else the remembered one), full screen, and with
// --run a click on RUN that comes once the message loop runs, and the teaching view (the command
// line's, else the remembered one), and the folder the save dialogs open in. The zoom keys' and
// F6's choices, and the folder of each file saved, are remembered from then on, in memory, which
// must live as long as the form. With --lesson, the lesson read from its file first: an option
// given beside it wins over the lesson's value, and the lesson's teaching view over the remembered
// one; a lesson that was refused changes nothing and is told in the error box once the message
// loop runs.
void PrepareWindow(TForm1 &form, const CommandLine &options, ZoomMemory &memory,
                   const std::optional<LessonFileReading> &lesson = std::nullopt);
