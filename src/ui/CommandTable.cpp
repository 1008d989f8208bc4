#include "CommandTable.h"

#include "DialogZoom.h"
#include "QuestionText.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace CommandTable {

const std::array<Row, 19> kRows = {{
    {Command::RunOrPlay,
     "RunOrPlay",
     {"F9"},
     QT_TRANSLATE_NOOP("CommandTable", "Spustiť alebo pokračovať (RUN, PLAY)"),
     QT_TRANSLATE_NOOP("CommandTable", "spustí program (RUN); keď stojí, pokračuje (PLAY)"),
     "RUN; while paused, PLAY",
     &TForm1::RunOrPlayCommand,
     false},
    {Command::Step,
     "Step",
     {"F8"},
     QT_TRANSLATE_NOOP("CommandTable", "Krok"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "krok: spustí program a zastaví ho po prvom kroku; počas behu ho zastaví po tomto kroku; keď stojí, "
         "vykoná ďalší krok"),
     "step: start a run held after its first step; while running, hold after this step; while paused, "
     "one more step (every press one step)",
     &TForm1::StepCommand,
     false},
    {Command::StepBack,
     "StepBack",
     {"Shift+F8"},
     QT_TRANSLATE_NOOP("CommandTable", "Krok späť"),
     QT_TRANSLATE_NOOP("CommandTable", "krok späť: ukáže predchádzajúci krok; F8 ide znova dopredu"),
     "step back: show the step before (F8 goes forward again), while paused or after a run",
     &TForm1::StepBackCommand,
     false},
    {Command::Stop,
     "Stop",
     {"Ctrl+F2"},
     QT_TRANSLATE_NOOP("CommandTable", "Ukončiť (STOP)"),
     QT_TRANSLATE_NOOP("CommandTable", "ukončí program (STOP)"),
     "STOP",
     &TForm1::StopCommand,
     false},
    {Command::Breakpoint,
     "Breakpoint",
     {"F5"},
     QT_TRANSLATE_NOOP("CommandTable", "Bod prerušenia"),
     QT_TRANSLATE_NOOP("CommandTable", "zapne alebo vypne bod prerušenia na práve vykonávanom riadku"),
     "a breakpoint on the highlighted listing line, on or off (a click on a line does the same)",
     &TForm1::BreakpointCommand,
     false},
    {Command::TeachingView,
     "TeachingView",
     {"F6"},
     QT_TRANSLATE_NOOP("CommandTable", "Výučbové zobrazenie"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "výučbové zobrazenie: hodnoty premenných, veta o každom kroku, riadok tabuľky v zábere, "
                       "program už pred spustením, šípka pri práve vykonávanom riadku; zapne ho alebo vypne a "
                       "zapamätá si to"),
     "the teaching view, on or off (remembered): the variables' values, a sentence on what each step did, "
     "the grid's row of the step kept in view, the listing before the first run, an arrow at the current "
     "line and larger breakpoint dots",
     &TForm1::TeachingViewCommand,
     true,
     &TForm1::TeachingView},
    {Command::Questions,
     "Questions",
     {"F7"},
     QT_TRANSLATE_NOOP("CommandTable", "Otázky"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "otázky: pred vybranými krokmi sa program spýta, čo krok urobí (keď program nebeží alebo "
                       "stojí)"),
     "questions on or off, when no run is going on or the run is paused: the run holds before each "
     "question step (a step of a line with a breakpoint, or of line 9 when none is set) and asks what it "
     "will do; the score shows below the status line",
     &TForm1::QuestionsCommand,
     true,
     &TForm1::QuestionsChecked},
    {Command::SkipQuestion,
     "SkipQuestion",
     {"Esc"},
     QT_TRANSLATE_NOOP("CommandTable", "Preskočiť otázku"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "preskočí otázku (počíta sa ako vynechaná); na celej obrazovke bez otázky vráti okno"),
     "skip the question (counted as skipped); F9 at a question runs on with no more questions in this run; "
     "in full screen, with no question asked and no box open, back to the window as it was",
     &TForm1::SkipQuestionCommand,
     false},
    {Command::AnswerYes,
     "AnswerYes",
     {},
     QT_TRANSLATE_NOOP("CommandTable", "Odpoveď áno"),
     QT_TRANSLATE_NOOP("CommandTable", "odpoveď áno"),
     "answer yes; number questions take digits and Enter, \"which line next\" a click on the line or "
     "the digit of its number (0 for line 10)",
     &TForm1::AnswerYesCommand,
     false},
    {Command::AnswerNo,
     "AnswerNo",
     {},
     QT_TRANSLATE_NOOP("CommandTable", "Odpoveď nie"),
     QT_TRANSLATE_NOOP("CommandTable", "odpoveď nie"),
     "answer no",
     &TForm1::AnswerNoCommand,
     false},
    {Command::Help,
     "Help",
     {"F1"},
     QT_TRANSLATE_NOOP("CommandTable", "Zoznam kláves"),
     QT_TRANSLATE_NOOP("CommandTable", "zobrazí tento zoznam kláves"),
     "the list of keys",
     &TForm1::HelpCommand,
     false},
    {Command::Save,
     "Save",
     {"Ctrl+S"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť priebeh ako CSV"),
     QT_TRANSLATE_NOOP("CommandTable", "uloží priebeh výpočtu ako CSV (keď program nebeží alebo stojí)"),
     "save the trace grid as it is shown, as CSV, when no run is going on or the run is paused",
     &TForm1::SaveCommand,
     false},
    {Command::Picture,
     "Picture",
     {"Ctrl+Shift+S"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť obrázok okna"),
     QT_TRANSLATE_NOOP("CommandTable", "uloží obrázok okna ako PNG (keď program nebeží alebo stojí)"),
     "save a PNG picture of the window as it is shown, at the zoom in use, when no run is going on or the run "
     "is paused",
     &TForm1::PictureCommand,
     false},
    {Command::OpenLesson,
     "OpenLesson",
     {"Ctrl+Shift+O"},
     QT_TRANSLATE_NOOP("CommandTable", "Otvoriť lekciu"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "otvorí lekciu: číslo, rýchlosť, body prerušenia, zobrazenie a otázky (keď program nebeží)"),
     "open a lesson file: the number, the speed, the breakpoints, the view and the questions, all or nothing, "
     "when no run is going on",
     &TForm1::OpenLessonCommand,
     false},
    {Command::SaveLesson,
     "SaveLesson",
     {"Ctrl+Shift+L"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť lekciu"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "uloží číslo, rýchlosť, body prerušenia, zobrazenie, otázky a jazyk ako lekciu (keď program "
                       "nebeží alebo stojí)"),
     "save the number, the speed, the breakpoints, the view, the questions and the language as a lesson file, "
     "when no run is going on or the run is paused",
     &TForm1::SaveLessonCommand,
     false},
    {Command::FullScreen,
     "FullScreen",
     {"F11"},
     QT_TRANSLATE_NOOP("CommandTable", "Celá obrazovka"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "celá obrazovka: okno v najväčšej veľkosti, ktorá sa zmestí; F11 alebo Esc ho vráti"),
     "full screen: the window at the largest size that fits the screen, centred; F11 again or Esc returns to the "
     "window as it was (the zoom keys do nothing meanwhile)",
     &TForm1::FullScreenCommand,
     true,
     &TForm1::FullScreen},
    {Command::ZoomIn,
     "ZoomIn",
     {"Ctrl++", "Ctrl+=", "Ctrl+Num++"},
     QT_TRANSLATE_NOOP("CommandTable", "Zväčšiť"),
     QT_TRANSLATE_NOOP("CommandTable", "zväčší okno, kým sa zmestí na obrazovku"),
     "zoom in as far as the window fits the screen; every control, its text and the window grow together",
     &TForm1::ZoomInCommand,
     false},
    {Command::ZoomOut,
     "ZoomOut",
     {"Ctrl+-", "Ctrl+Num+-"},
     QT_TRANSLATE_NOOP("CommandTable", "Zmenšiť"),
     QT_TRANSLATE_NOOP("CommandTable", "zmenší okno"),
     "zoom out",
     &TForm1::ZoomOutCommand,
     false},
    {Command::ZoomReset,
     "ZoomReset",
     {"Ctrl+0", "Ctrl+Num+0"},
     QT_TRANSLATE_NOOP("CommandTable", "Pôvodná veľkosť (100 %)"),
     QT_TRANSLATE_NOOP("CommandTable", "vráti okno na 100 %"),
     "back to 100 %, the stored size",
     &TForm1::ZoomResetCommand,
     false},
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
                        "pred riadkom 9) a spýta sa, čo krok urobí. Áno/nie: %1 alebo %2; číslo: číslice a Enter; "
                        "ktorý riadok bude ďalej: klik na riadok alebo číslica jeho čísla (0 je riadok 10). "
                        "Esc otázku preskočí, F9 pokračuje bez otázok do konca behu.");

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
    return QStringLiteral("<table>%1</table><p>%2</p><p>%3</p><p>%4</p>")
        .arg(rows, QCoreApplication::translate("CommandTable", kClickHelp).toHtmlEscaped(),
             QCoreApplication::translate("CommandTable", kQuestionHelp)
                 .arg(KeyName(Command::AnswerYes), KeyName(Command::AnswerNo))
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
    throw std::logic_error("a command without a row");
}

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
        if (key)
            keys << QKeySequence(QString::fromLatin1(key));
    }
    return keys;
}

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
    QMessageBox *open = window->findChild<QMessageBox *>(name, Qt::FindDirectChildrenOnly);
    if (!open) {
        open = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("CommandTable", kHelpTitle), HelpText(),
                               QMessageBox::Ok, window);
        open->setObjectName(name);
        open->setTextFormat(Qt::RichText);
        open->setWindowModality(Qt::NonModal);
        open->setAttribute(Qt::WA_DeleteOnClose);
        // The window's keys act again at once, with or without a window manager to hand back focus.
        QObject::connect(open, &QDialog::finished, window, [window] { window->activateWindow(); });
    }
    DialogZoom::Apply(*open, window);
    open->show();
    open->raise();
    open->activateWindow();
}

} // namespace CommandTable
