/*
 * Lists a run's answers in a dialog and writes them to a CSV result file. Refresh brings the list
 * in line with the run's log. The dialog does not act on a choice or a save itself: it passes them
 * to OnChoose and OnSave, if set, through Application->Dispatch. The saving is done by the two
 * free functions, of which SaveResultFileAs asks for the file and its form and then calls
 * SaveResultFile.
 */
#include "AnswerLogWindow.h"

#include "Application.h"
#include "DialogZoom.h"
#include "GridCsv.h"
#include "QuestionText.h"
#include "ResultFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The page offers the result file as a download, a button for each form, where the window asks
// with the save dialog.
[[maybe_unused]] const char *const kPageSaveButtons[]
    = {QT_TRANSLATE_NOOP("AnswerLog", "Uložiť výsledok (CSV)"),
       QT_TRANSLATE_NOOP("AnswerLog", "Uložiť výsledok (CSV pre Excel)")};

} // namespace

AnswerLogWindow::AnswerLogWindow(QWidget *window) : QDialog(window)
{
    setObjectName(QStringLiteral("AnswerLog"));
    setWindowTitle(QCoreApplication::translate("AnswerLog", "Záznam odpovedí"));
    // Not modal, so the run can go on in the main window while the log is open.
    setWindowModality(Qt::NonModal);

    Entries = new QListWidget(this);
    Entries->setObjectName(QStringLiteral("AnswerLogEntries"));
    Entries->setAccessibleName(QCoreApplication::translate("AnswerLog", "Záznam odpovedí"));
    Entries->setWordWrap(true);
    Entries->setAlternatingRowColors(true);
    auto *help = new QLabel(
        QCoreApplication::translate("AnswerLog", "Výber záznamu ukáže jeho krok (keď program stojí alebo skončil)."),
        this);
    help->setWordWrap(true);

    Learner = new QLineEdit(this);
    Learner->setObjectName(QStringLiteral("AnswerLogLearner"));
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("AnswerLog", "Meno žiaka:"), Learner);

    SaveButton = new QPushButton(QCoreApplication::translate("AnswerLog", "Uložiť výsledok…"), this);
    SaveButton->setObjectName(QStringLiteral("AnswerLogSave"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the name field or
    // the list would press one of them.
    SaveButton->setAutoDefault(false);
    auto *close = new QPushButton(QCoreApplication::translate("AnswerLog", "Zavrieť"), this);
    close->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Entries, 1);
    layout->addWidget(help);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(560, 420);

    // As every handler of the window's: an error (a file that cannot be saved) is shown in a box.
    connect(Entries, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // The row serves as the log index because Refresh adds one item per answer in the log's
        // order; sorting or filtering the list would break this.
        const std::size_t index = std::size_t(Entries->row(item));
        Application->Dispatch([this, index] {
            if (OnChoose)
                OnChoose(index);
        });
    });
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        Application->Dispatch([this] {
            if (OnSave)
                OnSave(Learner->text());
        });
    });
    // Nothing can be saved until Refresh finds an answer in the log.
    SaveButton->setEnabled(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The window's keys act again at once, with or without a window manager to hand back focus.
    connect(this, &QDialog::finished, window, [window] { window->activateWindow(); });
}

void AnswerLogWindow::Refresh(const RunState &run)
{
    const std::vector<RunState::Answered> &log = run.AnswerLog();
    // Another run, or a log shorter than the list, means the items no longer match, so the list is
    // built anew. Otherwise the entries already listed are taken as unchanged.
    if (run.RunNumber() != run_ || log.size() < listed_) {
        Entries->clear();
        listed_ = 0;
        run_ = run.RunNumber();
    }
    // With 3 answers listed and 5 in the log, only those at index 3 and 4 are added.
    for (std::size_t k = listed_; k < log.size(); ++k) {
        const QString text
            = QuestionText::Entry(log[k]) + QLatin1Char('\n') + QuestionText::Feedback(RunState::FeedbackOf(log[k]));
        auto *item = new QListWidgetItem(text, Entries);
        item->setToolTip(text);
    }
    // Scrolls only when something was added, so a refresh without news leaves the reader's place
    // in the list alone.
    if (log.size() > listed_)
        Entries->scrollToBottom();
    listed_ = log.size();
    SaveButton->setEnabled(!log.empty());
}

void SaveResultFile(const RunState &run, const QString &learner, const QString &fileName, CsvForm form)
{
    // Read once, so that year, month and day belong to the same day even around midnight.
    const QDate today = QDate::currentDate();
    const ResultFile::Header header{
        run.Count(), {today.year(), today.month(), today.day()}, learner.toStdString()}; // the core cleans the name
    // The wording goes in as a function, which lets ResultFile write the sentences without knowing
    // Qt's strings.
    SaveCsv(fileName, form, [&](CsvWriter &csv) {
        ResultFile::Write(csv, header, run,
                          [](const QuestionWording::Told &told) { return QuestionText::Say(told).toStdString(); });
    });
}

void SaveResultFileAs(QWidget &window, const RunState &run, const QString &learner)
{
    const std::optional<CsvFileChoice> chosen
        = AskCsvFile(window, QCoreApplication::translate("AnswerLog", "Uložiť výsledok ako CSV"),
                     QCoreApplication::translate("AnswerLog", "vysledok.csv"));
    if (chosen)
        SaveResultFile(run, learner, chosen->fileName, chosen->form);
}
