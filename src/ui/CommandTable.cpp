/*
 * Ties each command to the window's method that runs it and, for a switch, to the one that tells
 * its state, and derives key names and the help box from those rows. A lookup goes from a Command
 * through RowOf to its row, then through Keys to the key sequences, so the help text and single
 * key names agree. The yes and no keys are worked out at each call. ShowHelp builds the text only
 * when no box is open.
 */
#include "CommandTable.h"

#include "DialogZoom.h"
#include "HelpWindow.h"
#include "QuestionText.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QScreen>

namespace CommandTable {

// The help box lists the rows in this order. A checkable row also names the method that reads its
// switch; in the others checked stays null. The size is fixed here and in the header: a row too
// many does not compile, while one too few would leave a last row with a null handler.
const std::array<Row, 24> kRows = {{
    {CommandInfo::Of(Command::RunOrPlay), &TForm1::RunOrPlayCommand, false},
    {CommandInfo::Of(Command::Step), &TForm1::StepCommand, false},
    {CommandInfo::Of(Command::StepBack), &TForm1::StepBackCommand, false},
    {CommandInfo::Of(Command::Stop), &TForm1::StopCommand, false},
    {CommandInfo::Of(Command::Breakpoint), &TForm1::BreakpointCommand, false},
    {CommandInfo::Of(Command::Reread), &TForm1::RereadCommand, false},
    {CommandInfo::Of(Command::TeachingView), &TForm1::TeachingViewCommand, true, &TForm1::TeachingView},
    {CommandInfo::Of(Command::Questions), &TForm1::QuestionsCommand, true, &TForm1::QuestionsChecked},
    {CommandInfo::Of(Command::HarderQuestions), &TForm1::HarderQuestionsCommand, true, &TForm1::HarderQuestionsChecked},
    {CommandInfo::Of(Command::Exercise), &TForm1::ExerciseCommand, true, &TForm1::ExerciseChecked},
    {CommandInfo::Of(Command::SkipQuestion), &TForm1::SkipQuestionCommand, false},
    {CommandInfo::Of(Command::AnswerYes), &TForm1::AnswerYesCommand, false},
    {CommandInfo::Of(Command::AnswerNo), &TForm1::AnswerNoCommand, false},
    {CommandInfo::Of(Command::AnswerLog), &TForm1::AnswerLogCommand, false},
    {CommandInfo::Of(Command::Help), &TForm1::HelpCommand, false},
    {CommandInfo::Of(Command::Save), &TForm1::SaveCommand, false},
    {CommandInfo::Of(Command::Picture), &TForm1::PictureCommand, false},
    {CommandInfo::Of(Command::OpenLesson), &TForm1::OpenLessonCommand, false},
    {CommandInfo::Of(Command::SaveLesson), &TForm1::SaveLessonCommand, false},
    {CommandInfo::Of(Command::SaveLessonPage), &TForm1::SaveLessonPageCommand, false},
    {CommandInfo::Of(Command::FullScreen), &TForm1::FullScreenCommand, true, &TForm1::FullScreen},
    {CommandInfo::Of(Command::ZoomIn), &TForm1::ZoomInCommand, false},
    {CommandInfo::Of(Command::ZoomOut), &TForm1::ZoomOutCommand, false},
    {CommandInfo::Of(Command::ZoomReset), &TForm1::ZoomResetCommand, false},
}};

namespace {

const char *const kHelpTitle = QT_TRANSLATE_NOOP("CommandTable", "Klávesy");
const char *const kClickHelp = QT_TRANSLATE_NOOP("CommandTable",
                                                 "Kliknutie na riadok programu zapne alebo vypne na ňom bod "
                                                 "prerušenia: program sa zastaví po každom kroku, ktorý ten "
                                                 "riadok vyznačí. Pravé tlačidlo myši alebo kláves Menu ukáže "
                                                 "všetky príkazy s ich klávesmi.");
const char *const kQuestionHelp
    = QT_TRANSLATE_NOOP("CommandTable",
                        "Otázky (F7): program sa zastaví pred každým krokom riadku s bodom prerušenia (bez bodov "
                        "raz pri každom čísle, riadky 9, 4, 5, 7 a 8 sa striedajú) a spýta sa, čo krok urobí. "
                        "Áno/nie: %1 alebo %2; číslo: číslice a Enter; ktorý riadok bude ďalej: klik na riadok "
                        "alebo číslica jeho čísla (0 je riadok 10). Po prvej nesprávnej odpovedi príde nápoveda a "
                        "druhý pokus; vyhodnotenie s vysvetlením ostane, kým Enter, F9 alebo Ďalej nepokračuje. "
                        "Na konci behu zhrnutie povie, kde bolo najviac chýb. Esc otázku preskočí, F9 pri otázke "
                        "pokračuje bez otázok do konca behu.");

// Each text is translated and filled in first and escaped last, so a character such as < in a key
// name or a translation shows as itself. Only the rows go into the page unescaped, being markup
// already.
QString HelpText()
{
    QString rows;
    for (const Row &row : kRows) {
        rows += QStringLiteral("<tr><td style=\"padding-right: 12px\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(KeyName(row.command).toHtmlEscaped(),
                         QCoreApplication::translate("CommandTable", row.label).toHtmlEscaped());
    }
    const QString zoom = QCoreApplication::translate("CommandTable", "Veľkosti okna: %1 %.")
                             .arg(Zoom::StepNames().join(QStringLiteral(", ")));
    // One arg call fills all six places in a single pass, so a percent sign with a digit inside an
    // inserted text is not taken for a place. The question help has its own %1 and %2, filled with
    // the yes and no keys beforehand.
    return QStringLiteral("<table>%1</table><p>%2 %3</p><p>%4</p><p>%5</p><p>%6</p>")
        .arg(rows, QCoreApplication::translate("CommandTable", kClickHelp).toHtmlEscaped(),
             QCoreApplication::translate("CommandTable", CommandInfo::kKeyboardHelp).toHtmlEscaped(),
             QCoreApplication::translate("CommandTable", kQuestionHelp)
                 .arg(KeyName(Command::AnswerYes), KeyName(Command::AnswerNo))
                 .toHtmlEscaped(),
             QCoreApplication::translate("CommandTable", CommandInfo::kScreenReaderHelp)
                 .arg(KeyName(Command::Reread))
                 .toHtmlEscaped(),
             zoom.toHtmlEscaped());
}

} // namespace

const Row &RowOf(Command command)
{
    for (const Row &row : kRows) {
        if (row.command == command)
            return row;
    }
    // Reached only when a Command was added without a row in kRows, so callers need not check for
    // a missing row.
    throw std::logic_error("a command without a row");
}

// For yes and no the row's own keys are not read. Since their letters depend on the language, a
// caller that keeps the result must ask again after the language changes.
QList<QKeySequence> Keys(const Row &row)
{
    // Yes and no are answered with the letters of the language the window speaks.
    const Question::Letters letters = QuestionText::AnswerLetters();
    if (row.command == Command::AnswerYes)
        return {QKeySequence(QString(QChar(letters.yes)))};
    if (row.command == Command::AnswerNo)
        return {QKeySequence(QString(QChar(letters.no)))};
    QList<QKeySequence> keys;
    for (const char *key : row.keys) {
        // Unused places in a row's key array are null and are passed over.
        if (key)
            keys << QKeySequence(QString::fromLatin1(key));
    }
    return keys;
}

// first() needs a list that is not empty, so each row must have at least one key.
QString KeyName(Command command)
{
    return Keys(RowOf(command)).first().toString(QKeySequence::NativeText);
}

QString KeyList(const Row &row)
{
    QStringList names;
    for (const QKeySequence &key : Keys(row))
        names << key.toString(QKeySequence::PortableText);
    return names.join(QStringLiteral(", "));
}

void ShowHelp(QWidget *window)
{
    const QString name = QStringLiteral("KeyHelp");
    // HelpWindow declares no Q_OBJECT, so findChild cannot pick it out by type: the name finds a
    // dialog and dynamic_cast settles what it is. No dialog at all also ends as null.
    auto *open = dynamic_cast<HelpWindow *>(window->findChild<QDialog *>(name, Qt::FindDirectChildrenOnly));
    if (!open) {
        open = new HelpWindow(window, HelpText());
        open->setObjectName(name);
        open->setWindowTitle(QCoreApplication::translate("CommandTable", kHelpTitle));
        // The window's keys act again at once, with or without a window manager to hand back focus.
        QObject::connect(open, &QDialog::finished, window, [window] { window->activateWindow(); });
    }
    // Zoom first, then size: FitTo measures the text with the font the box has at that moment. A
    // box already open goes through both again.
    DialogZoom::Apply(*open, window);
    if (const QScreen *screen = window->screen())
        open->FitTo(*screen);
    open->show();
    open->raise();
    open->activateWindow();
}

} // namespace CommandTable
