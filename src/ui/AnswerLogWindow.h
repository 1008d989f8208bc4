#pragma once

#include "Csv.h"
#include "RunState.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

// The run's log of answers (F3), beside the window: every question asked, its verdict, and the
// learner's name for the result file. Choosing an entry (Enter, a double click) shows its step
// again, as Shift+F8 shows an earlier step; "Uložiť výsledok" saves the log as CSV for the teacher.
class AnswerLogWindow : public QDialog
{
public:
    explicit AnswerLogWindow(QWidget *window);

    // Lists the run's answers; cheap when they have not changed.
    void Refresh(const RunState &run);

    // An entry chosen: its index in the log.
    std::function<void(std::size_t index)> OnChoose;
    // The save button: the name given.
    std::function<void(const QString &learner)> OnSave;

    QListWidget *Entries;
    QLineEdit *Learner;
    QPushButton *SaveButton;

private:
    std::size_t listed_ = 0;
    std::uint64_t run_ = 0; // the run whose log is listed
};

// Asks for a file (the RFC 4180 or the Excel form, in the folder used last) and saves the run's
// answers there as the result file, the date today's; a cancelled dialog writes nothing. Raises
// Exception naming the file and the reason when the save fails.
void SaveResultFileAs(QWidget &window, const RunState &run, const QString &learner);
// The same without asking, for a file name given.
void SaveResultFile(const RunState &run, const QString &learner, const QString &fileName, CsvForm form);
