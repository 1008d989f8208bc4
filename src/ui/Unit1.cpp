#include "Unit1.h"

#include "Announcer.h"
#include "AnswerLogWindow.h"
#include "Application.h"
#include "Breakpoints.h"
#include "ClassroomLayout.h"
#include "Clock.h"
#include "CommandActions.h"
#include "DialogZoom.h"
#include "DigitTrace.h"
#include "FramePacer.h"
#include "GridCsv.h"
#include "GridFollower.h"
#include "IntegerText.h"
#include "LessonFile.h"
#include "LessonPage.h"
#include "QuestionText.h"
#include "QuestionWording.h"
#include "RunView.h"
#include "ScopeExit.h"
#include "StatusText.h"
#include "StoredLayout.h"
#include "SysUtils.h"
#include "TeachingLayout.h"
#include "TeachingMarks.h"
#include "TeachingNumber.h"
#include "TeachingPalette.h"
#include "VariablesPanel.h"
#include "WindowPicture.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <array>

TForm1 *Form1 = nullptr;

namespace {

const char *const kCurrentLine = QT_TRANSLATE_NOOP("TForm1", "práve sa vykonáva");
const char *const kBreakpointLine = QT_TRANSLATE_NOOP("TForm1", "bod prerušenia");

// The slider's page: Page Up and Page Down change the speed by this many milliseconds.
constexpr int kSpeedPage = 100;

} // namespace

TForm1::TForm1()
    : total_([this](std::int64_t total) {
          state_.SetTotal(total);
          ShowStatus();
      })
{
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QCoreApplication::translate("StoredLayout", StoredLayout::kCaption));
    SetPlacement(StoredLayout::kLeft, StoredLayout::kTop, StoredLayout::kClientWidth, StoredLayout::kClientHeight);
    SetFont(DesignFont(StoredLayout::kWindowFont));

    CreateControls();
    PlaceControls();
    variables_ = new VariablesPanel(this);
    variables_->SetVisible(false);
    setTabOrder(Panel2, variables_);
    setTabOrder(variables_, StringGrid1);
    follower_ = new GridFollower(*StringGrid1);
    pacer_ = new FramePacer(*this);
    pacer_->setObjectName(QStringLiteral("FramePacer"));
    // At full speed the teaching view's values and sentence are set just before the paint that
    // shows them, with the listing of the same step.
    pacer_->OnFrame = [this] {
        if (teaching_) {
            ShowTeaching();
            ShowStatus();
        }
    };
    // Sized to its caption, so the substitute font's slightly wider text is never cut off.
    Label18->SetAutoSize(true);
    NameForAssistiveTools();
    announcer_ = new Announcer(this);
    WireEvents();
    CreateCommands();
    questionPanel_ = new QuestionPanel(this);
    state_.SetAnswerLetters(QuestionText::AnswerLetters());
    questionPanel_->OnAnswer = [this](const QString &given) { AnswerQuestion(given); };
    questionPanel_->OnSkip = [this] { RunCommand(CommandTable::Command::SkipQuestion); };
    questionPanel_->OnGoOn = [this] { GoOn(); };
    Render();
}

TForm1::~TForm1() = default;

// Every control with its stored settings, in the order the window declares them.
void TForm1::CreateControls()
{
    const QFont large = DesignFont(StoredLayout::kLargeFont);
    const QFont buttonFont = DesignFont(StoredLayout::kButtonFont, true);

    ListBox1 = new TListBox(this);
    ListBox1->SetItemHeight(StoredLayout::kListItemHeight);
    ListBox1->SetVisible(false);

    Panel1 = new TPanel(this);

    Edit1 = new TEdit(Panel1);
    Edit1->SetText(QStringLiteral("24"));

    Label2 = new TLabel(Panel1);
    Label2->SetFont(large);
    Label2->SetCaption(QCoreApplication::translate("TForm1", "Zadaj číslo n:"));

    Panel2 = new TPanel(this);
    Panel2->SetVisible(false);
    CreateListing();

    StringGrid1 = new TStringGrid(this);
    StringGrid1->SetColCount(4);
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetVisible(false);

    Button2 = new TButton(Panel1);
    Button2->SetCaption(QStringLiteral("PAUSE"));
    Button2->SetFont(buttonFont);
    Button2->SetEnabled(false);

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(kPauseSlice);

    Panel3 = new TPanel(Panel1);

    Label18 = new TLabel(Panel3);
    Label18->SetCaption(QCoreApplication::translate("TForm1", "Rýchlosť v milisekundách (%1 - %2)")
                            .arg(StoredLayout::kFastestSpeed)
                            .arg(StoredLayout::kSlowestSpeed));

    Label17 = new TLabel(Panel3);
    Label17->SetCentered(true);
    Label17->SetWordWrap(true);

    TrackBar1 = new TTrackBar(Panel3);
    TrackBar1->SetMax(3000);
    TrackBar1->SetMin(500);
    TrackBar1->SetPosition(500);
    TrackBar1->SetFrequency(1);
    TrackBar1->SetPageSize(1);

    Button3 = new TButton(Panel1);
    Button3->SetCaption(QStringLiteral("RUN"));
    Button3->SetFont(buttonFont);

    Button5 = new TButton(Panel1);
    Button5->SetCaption(QStringLiteral("STOP"));
    Button5->SetFont(buttonFont);
    Button5->SetEnabled(false);

    Label1 = new TLabel(this);
    Label1->SetFont(large);
    // Wrapped in both views: what the plain window ever shows fits on one line, and a longer caption
    // (a question's verdict) goes on to a second line before it is drawn smaller.
    Label1->SetWordWrap(true);

    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, TrackBar1);
    setTabOrder(TrackBar1, Button3);
    setTabOrder(Button3, Button5);
    setTabOrder(Button5, StringGrid1);
    // The listing takes the focus from Tab (not from a click, which sets a breakpoint as before),
    // between the buttons and the grid: the arrows move along its lines, Space acts on one.
    Panel2->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Button5, Panel2);
    setTabOrder(Panel2, StringGrid1);
}

// Label3 to Label12: one 16 px label per line of the traced program, all in that one size, so that
// the indentation lines up; the trailing blanks only widen the red bar and are cut at its edge.
void TForm1::CreateListing()
{
    const QFont large = DesignFont(StoredLayout::kLargeFont);
    std::array<TLabel **, Listing::kLines> fields
        = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const StoredLayout::ListingText &line = StoredLayout::kListing[k];
        TLabel *label = new TLabel(Panel2);
        label->setObjectName(QStringLiteral("Label%1").arg(3 + int(k)));
        label->SetFont(large);
        label->SetShrinkToFit(false);
        label->SetCaption(QString(line.blanksBefore, u' ') + QString::fromLatin1(line.text)
                          + QString(line.blanksAfter, u' '));
        label->SetBounds(StoredLayout::kListingLeft, StoredLayout::kListingTop + StoredLayout::kListingPitch * int(k),
                         line.width, StoredLayout::kListingHeight);
        *fields[k] = label;
        listing_[k] = label;
    }
}

// Names every control as the window declares it and puts it at its stored place.
void TForm1::PlaceControls()
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    const auto place = [](auto *control, const char *name) {
        control->setObjectName(QString::fromLatin1(name));
        const StoredLayout::Control &stored = *StoredLayout::Find(name);
        control->SetBounds(stored.left, stored.top, stored.width, stored.height);
    };
    place(ListBox1, "ListBox1");
    place(Panel1, "Panel1");
    place(Edit1, "Edit1");
    place(Label2, "Label2");
    place(Panel2, "Panel2");
    place(StringGrid1, "StringGrid1");
    place(Button2, "Button2");
    place(Panel3, "Panel3");
    place(Label18, "Label18");
    place(Label17, "Label17");
    place(TrackBar1, "TrackBar1");
    place(Button3, "Button3");
    place(Button5, "Button5");
    place(Label1, "Label1");
}

void TForm1::WireEvents()
{
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    OnFullScreen = [this](TObject *) { Render(); }; // the zoom keys rest, Esc leaves
    Button2->OnClick = [this](TObject *Sender) { Button2Click(Sender); };
    Button3->OnClick = [this](TObject *Sender) { Button3Click(Sender); };
    Button5->OnClick = [this](TObject *Sender) { Button5Click(Sender); };
    TrackBar1->OnChange = [this](TObject *Sender) { TrackBar1Change(Sender); };
    Timer1->OnTimer = [this](TObject *Sender) { Timer1Timer(Sender); };
    Panel2->OnMouseDown = [this](TObject *Sender, int X, int Y) { Panel2MouseDown(Sender, X, Y); };
    Panel2->OnPaint = [this](TObject *Sender, QPainter &Canvas) { Panel2Paint(Sender, Canvas); };
}

// Every action goes through the guarded entry, so an error in a command is shown like any other.
void TForm1::CreateCommands()
{
    WatchZeroKey();
    commands_ = std::make_unique<CommandActions>(*this, [this](Command command) { RunCommand(command); });
    using CommandTable::KeyName;
    Button3->setToolTip(QCoreApplication::translate("TForm1", "Spustiť: %1; po krokoch: %2")
                            .arg(KeyName(Command::RunOrPlay), KeyName(Command::Step)));
    Button2->setToolTip(QCoreApplication::translate("TForm1", "Pozastaviť: %1; pokračovať: %2")
                            .arg(KeyName(Command::Step), KeyName(Command::RunOrPlay)));
    Button5->setToolTip(QCoreApplication::translate("TForm1", "Ukončiť: %1").arg(KeyName(Command::Stop)));
}

QAction *TForm1::CommandAction(CommandTable::Command command) const
{
    return commands_->Action(command);
}

// Names for screen readers where a control's own text does not say what it is.
void TForm1::NameForAssistiveTools()
{
    Label2->setBuddy(Edit1);
    Edit1->setAccessibleName(QCoreApplication::translate("TForm1", "Zadaj číslo n"));
    Panel1->setAccessibleName(QCoreApplication::translate("TForm1", "Ovládanie"));
    Panel3->setAccessibleName(QCoreApplication::translate("TForm1", "Rýchlosť"));
    TrackBar1->setAccessibleName(Label18->Caption());
    Label17->setAccessibleDescription(QCoreApplication::translate("TForm1", "Rýchlosť v milisekundách"));
    Panel2->setAccessibleName(QCoreApplication::translate("TForm1", "Program"));
    for (int line = 1; line <= Listing::kLines; ++line) {
        TLabel *label = ListingLine(Listing::Line(line));
        label->setAccessibleName(
            QCoreApplication::translate("TForm1", "Riadok %1: %2").arg(line).arg(label->Caption().trimmed()));
    }
    ListBox1->setAccessibleName(QCoreApplication::translate("TForm1", "Nájdené čísla"));
    StringGrid1->setAccessibleName(QCoreApplication::translate("TForm1", "Priebeh výpočtu"));
    // The status line's name is its text, so a screen reader reads the message itself.
    Label1->setAccessibleDescription(QCoreApplication::translate("TForm1", "Stav programu"));
}

void TForm1::SaveGridAs()
{
    SaveGridCsvAs(*this, *StringGrid1,
                  ListedColumnOf(*StringGrid1, *ListBox1, state_.ShownLines().Has(Listing::OuterEnd)));
}

void TForm1::ShowListing(Listing::LineSet lines)
{
    for (int line = 1; line <= Listing::kLines; ++line)
        PaintLine(Listing::Line(line), lines.Has(Listing::Line(line)) ? clRed : clBtnFace);
}

void TForm1::PaintLine(Listing::Line line, TColor color)
{
    TLabel *label = ListingLine(line);
    // The teaching view's arrow in the margin follows the red line. Inside the panel's frame, so
    // the list's edge beside it is not painted again.
    if (teaching_ && label->Color() != color) {
        const int frame = Panel2->frameWidth();
        Panel2->update(frame, label->y(), label->x() - frame, label->height());
    }
    label->SetColor(color);
    DescribeLine(line);
}

void TForm1::DescribeLine(Listing::Line line)
{
    TLabel *label = ListingLine(line);
    QStringList said;
    if (label->Color() == clRed)
        said << QCoreApplication::translate("TForm1", kCurrentLine);
    if (state_.HasBreakpoint(line))
        said << QCoreApplication::translate("TForm1", kBreakpointLine);
    const QString description = said.join(QStringLiteral(", "));
    if (label->accessibleDescription() != description)
        label->setAccessibleDescription(description);
}

void TForm1::Delay(std::int32_t ms)
{
    if (ms <= 0) {
        // Speed 0 keeps the pace of one round of messages and the shortest sleep per wait.
        pacer_->Tick();
        Application->ProcessMessages();
        Sleep(1);
        return;
    }
    const std::uint32_t start = GetTickCount();
    const std::uint32_t length = static_cast<std::uint32_t>(ms);
    // Unsigned arithmetic keeps the elapsed time right across the counter's wrap. A handler
    // dispatched meanwhile may outlast the wait; its time counts towards it.
    do
        Application->HandleMessages(start + length);
    while (GetTickCount() - start < length);
}

void TForm1::FormCreate(TObject *)
{
    TrackBar1->SetMin(StoredLayout::kFastestSpeed);
    TrackBar1->SetMax(StoredLayout::kSlowestSpeed);
    TrackBar1->SetFrequency(StoredLayout::kSpeedTickSpacing);
    TrackBar1->SetPageSize(kSpeedPage);
    TrackBar1->SetPosition(StoredLayout::kStartSpeed);
    Label17->SetCaption(IntToStr(TrackBar1->Position()));
}

void TForm1::TrackBar1Change(TObject *)
{
    Label17->SetCaption(IntToStr(TrackBar1->Position()));
}

void TForm1::Button2Click(TObject *)
{
    if (state_.IsPaused())
        state_.Play(); // from the live step
    else
        state_.Pause();
    ShowShownStep();
    Render();
}

// Holds the run while paused: the run's current wait cannot return until this does. The timer
// never ticks again while this handler runs, so a long pause stays one level deep.
void TForm1::Timer1Timer(TObject *)
{
    HoldWhilePaused();
}

void TForm1::HoldWhilePaused()
{
    while (Timer1->Enabled() && !state_.TakeGrantedStep())
        Delay(kPauseSlice);
}

void TForm1::AnswerQuestion(const QString &given)
{
    if (!state_.Asking())
        return;
    state_.Answer(given.toUtf8().toStdString());
    Render();
}

void TForm1::Render()
{
    using Phase = RunState::Phase;
    const Phase phase = state_.GetPhase();
    pacer_->SetPaced(false); // whatever is rendered now is painted now
    // Enabling an enabled timer does not restart it, so a hold in progress keeps its tick.
    Timer1->SetEnabled(phase == Phase::Paused);
    Button3->SetEnabled(phase == Phase::Idle);
    switch (phase) {
    case Phase::Idle:
        Button2->SetEnabled(false);
        Button5->SetEnabled(false);
        Button2->SetCaption(QStringLiteral("PAUSE"));
        break;
    case Phase::Running:
        Button2->SetEnabled(true);
        Button2->SetCaption(QStringLiteral("PAUSE"));
        Button5->SetEnabled(true);
        break;
    case Phase::Paused:
        Button2->SetEnabled(true);
        Button2->SetCaption(QStringLiteral("PLAY"));
        Button5->SetEnabled(false);
        break;
    case Phase::Stopping:
        Button2->SetEnabled(false);
        Button5->SetEnabled(true);
        break;
    case Phase::Closing:
        break; // the buttons stay as they were when the window was closed
    }
    if (teaching_)
        ShowTeaching(); // the counter tells the phase
    ShowGivenCells();
    commands_->Refresh(state_);
    if (answerLog_)
        answerLog_->Refresh(state_);
    if (questionPanel_) {
        const std::optional<Score> score = state_.ShownScore();
        const QString verdict = state_.VerdictOpen() ? QuestionText::Feedback(*state_.LastFeedback()) : QString();
        const QString summary = state_.ShowsSummary() ? QuestionText::Summary(state_.AnswerLog()) : QString();
        questionPanel_->Show(state_.Asked(), state_.FirstTry().has_value(), verdict, score.value_or(Score{}),
                             score.has_value(), summary, state_.IsRunning() || state_.IsPaused());
    }
    // After the question panel has moved the focus: a screen reader tells the focus first, and
    // the announcement after it is not cut short by it.
    ShowStatus();
}

void TForm1::ShowStatus()
{
    const QString text = StatusText::Line(state_, teaching_);
    if (Label1->Caption() != text)
        Label1->SetCaption(text);
    Announce();
}

void TForm1::Announce()
{
    const RunState::Announcement said = state_.Announce(teaching_, TrackBar1->Position());
    if (said != RunState::Announcement::None)
        announcer_->Say(StatusText::Announcement(state_, teaching_, said));
}

void TForm1::ShowShownStep()
{
    const std::int64_t shown = state_.ShowsEarlierStep() ? state_.ShownStep() : 0;
    if (shown != renderedStep_) {
        if (shown > 0) {
            ShowEarlierStep(*state_.Earlier());
        } else {
            StringGrid1->ShowLive();
            ListBox1->ShowAll();
            ShowListing(state_.LiveLines());
        }
        renderedStep_ = shown;
    }
    ShowGivenCells();
    if (teaching_)
        ShowTeaching();
    ShowStatus();
    // Going back and forth changes what a step back can do.
    commands_->Refresh(state_);
}

void TForm1::ShowEarlierStep(const StepHistory::State &state)
{
    std::vector<QStringList> rows;
    rows.reserve(state.rows.size());
    for (const TraceRecorder::Row &row : state.rows) {
        QStringList cells;
        for (const auto &cell : row)
            cells << (cell ? QString::number(*cell) : QString());
        rows.push_back(cells);
    }
    ShowListing(state.highlighted);
    StringGrid1->ShowView(int(state.RowCount()), int(state.firstRow), std::move(rows));
    ListBox1->ShowFirst(int(state.listed));
}

void TForm1::Button3Click(TObject *)
{
    state_.RunPrepares();
    follower_->Restart();
    ShowShownStep();
    total_.Cancel();
    Render();
    Panel2->SetVisible(true);
    gridShownEmpty_ = false; // a run shows them from now on
    ListBox1->Clear();
    Label1->SetCaption(QString());
    ListBox1->SetVisible(true);
    StringGrid1->SetVisible(true);
    // The lines a previous run leaves red: line 3 after a stop, line 10 after its end.
    PaintLine(Listing::InnerTest, clBtnFace);
    PaintLine(Listing::OuterEnd, clBtnFace);
    StringGrid1->SetRowCount(1);
    for (int column = 0; column < 4; ++column) {
        const std::string_view title = DigitTrace::ColumnTitles[std::size_t(column)];
        StringGrid1->SetCells(column, 0, QString::fromLatin1(title.data(), qsizetype(title.size())));
        StringGrid1->SetCells(column, 1, QStringLiteral(" "));
    }

    std::int32_t count = 0;
    try {
        count = teaching_ ? TeachingNumber::Read(Edit1->Text()) : StrToInt(Edit1->Text());
    } catch (const EConvertError &) {
        // No run follows: leave the window idle, so the number can be corrected and run again.
        state_.RunRefused();
        Render();
        throw;
    }

    state_.RunStarts(count);
    total_.Start(count);
    // The run ends on every way out of it: a failure inside the run ends it as a stop does, and is
    // shown as any other error once the window is idle again.
    bool stopped = true;
    const ScopeExit runEnds([this, &stopped] {
        total_.Cancel();
        state_.RunEnds(stopped);
        ShowShownStep();
        Render(); // also ends the frame pace
    });
    RunView view(*this);
    view.AskBeforeNextStep();
    stopped = DigitTrace::Run(count, view) == DigitTrace::End::Stopped;
}

void TForm1::Button5Click(TObject *)
{
    state_.Stop();
    Render();
}

void TForm1::FormClose(TObject *, TCloseAction &)
{
    // Only a running or paused run must end before the program can.
    if (!state_.Close())
        return;
    ShowShownStep();
    TrackBar1->SetPosition(0);
    Render(); // the pause timer off, which ends a hold
    Application->MessageBox(QCoreApplication::translate("TForm1", "Program bol predčasne ukončený a bude zatvorený!"),
                            QCoreApplication::translate("StoredLayout", StoredLayout::kClosingBoxCaption));
}

void TForm1::RunCommand(CommandTable::Command command)
{
    if (state_.Allows(command, FullScreen()))
        (this->*CommandTable::RowOf(command).handler)();
}

void TForm1::GoOn()
{
    if (!state_.VerdictOpen())
        return;
    state_.GoOn();
    Render();
}

void TForm1::RunOrPlayCommand()
{
    if (state_.VerdictOpen()) {
        // F9 at a verdict: the run goes on, with questions.
        GoOn();
    } else if (state_.Asking()) {
        // F9 at a question: no answer, and the run goes on without questions.
        state_.QuestionsOffForRun();
        Render();
    }
    if (state_.IsIdle())
        Button3->click();
    else if (state_.IsPaused())
        Button2->click();
}

void TForm1::StepCommand()
{
    if (std::optional<std::int64_t> after = state_.StepAfter()) {
        // An earlier step is shown: the next one, up to the live one.
        state_.ShowStep(*after);
        ShowShownStep();
    } else if (state_.IsIdle()) {
        state_.StartHeld();
        Button3->click();
    } else if (state_.IsRunning()) {
        state_.HoldAtStepEnd();
        Render();
    } else if (state_.IsPaused()) {
        state_.GrantStep();
    }
}

void TForm1::StepBackCommand()
{
    if (!state_.StepBackRequested()) {
        commands_->Refresh(state_);
        return;
    }
    if (const std::optional<std::int64_t> before = state_.StepBefore()) {
        state_.ShowStep(*before);
        ShowShownStep();
    }
}

void TForm1::StopCommand()
{
    Button5->click();
}

void TForm1::BreakpointCommand()
{
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (state_.ShownLines().Has(Listing::Line(line))) {
            ToggleBreakpoint(Listing::Line(line));
            break;
        }
    }
}

void TForm1::AnswerLogCommand()
{
    if (!answerLog_) {
        answerLog_ = new AnswerLogWindow(this);
        answerLog_->OnChoose = [this](std::size_t index) { ShowAnswered(index); };
        answerLog_->OnSave = [this](const QString &learner) { SaveResultFileAs(*answerLog_, state_, learner); };
        commands_->LendKeysTo(*answerLog_);
    }
    answerLog_->Refresh(state_);
    DialogZoom::Apply(*answerLog_, this);
    answerLog_->show();
    answerLog_->raise();
    answerLog_->activateWindow();
}

void TForm1::ShowAnswered(std::size_t index)
{
    if (state_.ShowAnswered(index))
        ShowShownStep();
}

void TForm1::HelpCommand()
{
    CommandTable::ShowHelp(this);
}

void TForm1::SaveCommand()
{
    SaveGridAs();
}

void TForm1::OpenLessonCommand()
{
    if (const std::optional<QString> fileName = AskLessonToOpen(*this))
        OpenLesson(*fileName);
}

void TForm1::SaveLessonCommand()
{
    if (const std::optional<QString> fileName = AskLessonToSave(*this))
        WriteLessonFile(CurrentLesson(), *fileName);
}

void TForm1::SaveLessonPageCommand()
{
    if (const std::optional<QString> fileName = LessonPage::AskToSave(*this))
        LessonPage::Write(CurrentLesson(), *fileName);
}

void TForm1::OpenLesson(const QString &fileName)
{
    const LessonFileReading reading = ReadLessonFile(fileName);
    if (!reading.lesson)
        throw Exception(LessonNotOpened(fileName, reading));
    ApplyLesson(*reading.lesson);
}

// The lesson is read whole before this: every value is one the window takes.
void TForm1::ApplyLesson(const Lesson &lesson)
{
    if (lesson.number)
        Edit1->SetText(QString::number(*lesson.number));
    if (lesson.speed)
        TrackBar1->SetPosition(*lesson.speed);
    if (lesson.breakpoints)
        SetBreakpoints(*lesson.breakpoints);
    if (lesson.teachingView)
        SetTeachingView(*lesson.teachingView);
    state_.SetLessonQuestions(lesson.questions, lesson.exercise);
    if (lesson.level)
        state_.SetLevel(*lesson.level);
    Render();
}

Lesson TForm1::CurrentLesson() const
{
    Lesson lesson;
    // A text in the number field that is no number is not saved: the lesson keeps numbers only.
    const QString text = Edit1->Text();
    lesson.number
        = ReadInteger(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
    lesson.speed = TrackBar1->Position();
    lesson.breakpoints = state_.Breakpoints();
    lesson.teachingView = teaching_;
    lesson.questions = QuestionsChecked();
    lesson.level = state_.Level();
    lesson.exercise = state_.ExerciseOn();
    if (!languageCode_.empty())
        lesson.language = languageCode_;
    return lesson;
}

void TForm1::ZoomInCommand()
{
    ZoomByKey(Zoom::Larger(Zoom()));
}

void TForm1::ZoomOutCommand()
{
    ZoomByKey(Zoom::Smaller(Zoom()));
}

void TForm1::ZoomResetCommand()
{
    ZoomByKey(Zoom::Stored);
}

void TForm1::PictureCommand()
{
    SaveWindowPictureAs(*this);
}

void TForm1::FullScreenCommand()
{
    SetFullScreen(!FullScreen());
}

bool TForm1::QuestionsChecked() const
{
    return state_.QuestionsOn();
}

void TForm1::QuestionsCommand()
{
    SetQuestions(!state_.QuestionsOn());
}

void TForm1::SetQuestions(bool on)
{
    state_.SetQuestions(on);
    Render();
}

bool TForm1::HarderQuestionsChecked() const
{
    return state_.Level() == QuestionLevel::Harder;
}

void TForm1::HarderQuestionsCommand()
{
    SetLevel(HarderQuestionsChecked() ? QuestionLevel::Basic : QuestionLevel::Harder);
}

void TForm1::SetLevel(QuestionLevel level)
{
    state_.SetLevel(level);
    Render();
}

bool TForm1::ExerciseChecked() const
{
    return state_.ExerciseOn();
}

void TForm1::ExerciseCommand()
{
    SetExercise(!ExerciseChecked());
}

void TForm1::SetExercise(bool on)
{
    state_.SetExercise(on);
    Render();
}

void TForm1::ShowGivenCells()
{
    std::vector<QPoint> cells;
    for (const Question::Cell &cell : state_.GivenCells())
        cells.emplace_back(cell.column, int(cell.row));
    StringGrid1->SetMarkedCells(cells, TeachingPalette::ToQColor(TeachingPalette::kGivenCell),
                                TeachingPalette::ToQColor(TeachingPalette::kValueText),
                                QCoreApplication::translate("Questions", QuestionWording::kGivenCellNote));
}

void TForm1::SkipQuestionCommand()
{
    if (state_.Asking())
        state_.SkipQuestion();
    else if (!HasOpenBox())
        SetFullScreen(false);
    Render();
}

void TForm1::AnswerYesCommand()
{
    AnswerQuestion(QChar(state_.AnswerLetters().yes));
}

void TForm1::AnswerNoCommand()
{
    AnswerQuestion(QChar(state_.AnswerLetters().no));
}

void TForm1::RereadCommand()
{
    announcer_->Say(StatusText::Reread(state_));
}

void TForm1::ToggleBreakpoint(Listing::Line line)
{
    state_.ToggleBreakpoint(line);
    DescribeLine(line);
    Panel2->update();
}

void TForm1::SetBreakpoints(Listing::LineSet lines)
{
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (lines.Has(Listing::Line(line)) != state_.HasBreakpoint(Listing::Line(line)))
            ToggleBreakpoint(Listing::Line(line));
    }
}

// A press on a listing line, or in the margin beside it, toggles its breakpoint. The press comes
// in the panel's pixels as shown, so it is matched against the lines as shown, at any zoom.
void TForm1::Panel2MouseDown(TObject *, int, int Y)
{
    for (int line = 1; line <= Listing::kLines; ++line) {
        const QRect shown = ListingLine(Listing::Line(line))->geometry();
        if (Y >= shown.top() && Y <= shown.bottom()) {
            ChooseListingLine(Listing::Line(line));
            return;
        }
    }
}

void TForm1::ChooseListingLine(Listing::Line line)
{
    // At a "which line next" question, the line answers instead.
    if (state_.Asking() && state_.Asked()->kind == Question::Kind::NextLine)
        AnswerQuestion(QString::number(int(line)));
    else
        ToggleBreakpoint(line);
}

bool TForm1::ListingKey(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    int line = listingCursor_;
    switch (key.key()) {
    case Qt::Key_Up:
        line = std::max(1, line - 1);
        break;
    case Qt::Key_Down:
        line = std::min(Listing::kLines, line + 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        line = 1;
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        line = Listing::kLines;
        break;
    case Qt::Key_Space:
        listingFramed_ = true;
        Panel2->update();
        Application->Dispatch([this] { ChooseListingLine(Listing::Line(listingCursor_)); });
        return true;
    default:
        return false;
    }
    listingFramed_ = true;
    MoveListingCursor(Listing::Line(line));
    return true;
}

void TForm1::MoveListingCursor(Listing::Line line)
{
    listingCursor_ = int(line);
    Panel2->update();
    // A screen reader says the line as it says a list's item: its name and what it has.
    QAccessibleEvent focus(ListingLine(line), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Tab or Shift+Tab held down in this window: the focus that comes now is the keys' (a control
    // disabled under the focus, as RUN at a run's start, passes it on with the same reason).
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && widget && widget->window() == this)
            tabHeld_ = event->type() == QEvent::KeyPress;
    }
    if (watched == variables_ && event->type() == QEvent::FocusIn)
        variables_->SetFocusFramed(tabHeld_);
    if (watched == Panel2) {
        if (event->type() == QEvent::KeyPress && ListingKey(*static_cast<const QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::FocusIn) {
            // Framed when the keys brought the focus, not when it only fell here.
            listingFramed_ = tabHeld_;
            if (listingFramed_)
                MoveListingCursor(Listing::Line(listingCursor_));
        } else if (event->type() == QEvent::FocusOut) {
            listingFramed_ = false;
            Panel2->update();
        }
    }
    return TForm::eventFilter(watched, event);
}

void TForm1::Panel2Paint(TObject *, QPainter &Canvas)
{
    // The line the keys act on, framed while the listing has the focus from the keys.
    if (listingFramed_ && Panel2->hasFocus()) {
        const QRect bar = ListingLine(Listing::Line(listingCursor_))->geometry();
        Canvas.save();
        QPen pen(palette().color(QPalette::WindowText), std::max(1, Zoom::Scale(1, Zoom())), Qt::DotLine);
        Canvas.setPen(pen);
        Canvas.setBrush(Qt::NoBrush);
        const int out = pen.width();
        Canvas.drawRect(bar.adjusted(-out, -out, out - 1, out - 1));
        Canvas.restore();
    }
    if (teaching_) {
        for (int line = 1; line <= Listing::kLines; ++line) {
            const TLabel *label = ListingLine(Listing::Line(line));
            TeachingMarks::Paint(Canvas, label->geometry(), Zoom(), label->CaptionFont(), line,
                                 state_.HasBreakpoint(Listing::Line(line)), label->Color() == clRed);
        }
        return;
    }
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (state_.HasBreakpoint(Listing::Line(line)))
            Breakpoints::PaintMarker(Canvas, ListingLine(Listing::Line(line))->geometry());
    }
}

void TForm1::TeachingViewCommand()
{
    SetTeachingView(!teaching_);
    if (OnTeachingView)
        OnTeachingView(this);
}

void TForm1::SetTeachingView(bool on)
{
    if (on == teaching_)
        return;
    teaching_ = on;
    TeachingLayout::Apply(*this, teaching_);
    if (teaching_)
        ShowTeaching();
    else
        follower_->Stop();
    Render();
}

void TForm1::ShowTeaching()
{
    variables_->Show(state_.ShownValues());
    variables_->ShowCounter(StatusText::Counter(state_));
    if (StringGrid1->Visible())
        follower_->Follow();
    // The list repaints an item it is asked to show even when it is in view already.
    if (const int shown = ListBox1->ShownCount(); shown > 0) {
        QListWidgetItem *last = ListBox1->item(shown - 1);
        if (!ListBox1->viewport()->rect().contains(ListBox1->visualItemRect(last)))
            ListBox1->scrollToItem(last);
    }
}

std::optional<int> TForm1::FullScreenZoom(const QSize &area) const
{
    if (!teaching_)
        return std::nullopt;
    return ClassroomLayout::ForScreen(area).zoom;
}

void TForm1::ArrangeFullScreen(const QSize &area)
{
    // Before the first run the grid and the list show empty, so no part of the screen stays bare.
    if (!StringGrid1->Visible()) {
        gridShownEmpty_ = true;
        StringGrid1->SetVisible(true);
        ListBox1->SetVisible(true);
    }
    ClassroomLayout::Apply(*this, ClassroomLayout::ForScreen(area));
}

void TForm1::ArrangeStored()
{
    if (gridShownEmpty_) {
        gridShownEmpty_ = false;
        StringGrid1->SetVisible(false);
        ListBox1->SetVisible(false);
    }
    ClassroomLayout::Restore(*this);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    ShowCommandMenu(event->globalPos());
    event->accept();
}

void TForm1::ShowCommandMenu(const QPoint &globalPosition)
{
    commands_->ShowMenu(globalPosition);
}
