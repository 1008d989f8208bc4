#pragma once

#include "Button.h"
#include "CommandTable.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "Lesson.h"
#include "ListBox.h"
#include "Pace.h"
#include "Panel.h"
#include "QuestionPanel.h"
#include "RunState.h"
#include "StepTotal.h"
#include "StringGrid.h"
#include "Timer.h"
#include "TraceSink.h"
#include "TrackBar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnswerLogWindow;
class Announcer;
class CommandActions;
class FramePacer;
class GridFollower;
class QAction;
class QContextMenuEvent;
class QKeyEvent;
class VariablesPanel;

// The program's one window: the input of n, RUN, PAUSE/PLAY and STOP, the speed slider, the
// ten-line listing, the trace grid, the result list and the status line.
class TForm1 : public TForm
{
public:
    TListBox *ListBox1; // the numbers found
    TPanel *Panel1;     // the controls: n, the buttons, the speed
    TEdit *Edit1;       // n
    TLabel *Label2;     // "Zadaj číslo n:"
    TPanel *Panel2;     // the listing
    TLabel *Label3;     // listing line 1 ...
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label6;
    TLabel *Label7;
    TLabel *Label8;
    TLabel *Label9;
    TLabel *Label10;
    TLabel *Label11;
    TLabel *Label12;          // ... to listing line 10
    TStringGrid *StringGrid1; // the trace: i, cifra, poccif, pocdel
    TButton *Button2;         // PAUSE / PLAY
    TTimer *Timer1;           // enabled while paused; its tick holds the run
    TPanel *Panel3;           // the speed
    TLabel *Label18;          // what the slider means
    TLabel *Label17;          // the slider's value
    TTrackBar *TrackBar1;     // the speed: a step lasts half its value, in ms
    TButton *Button3;         // RUN
    TButton *Button5;         // STOP
    TLabel *Label1;           // the status line

    TForm1();
    ~TForm1() override;

    // Lets time pass for ms milliseconds while the window stays alive: every message is
    // dispatched as it arrives and every timer ticks when due, and in between the program sleeps.
    // When ms <= 0, pending messages are processed once and the wait sleeps 1 ms.
    void Delay(std::int32_t ms);

    void FormCreate(TObject *Sender);
    void TrackBar1Change(TObject *Sender);
    void Button2Click(TObject *Sender);
    void Timer1Timer(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button5Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    // A click on a listing line (or in the margin beside it) toggles its breakpoint.
    void Panel2MouseDown(TObject *Sender, int X, int Y);
    void Panel2Paint(TObject *Sender, QPainter &Canvas);
    // A listing line chosen by a click or by Space: it answers a "which line next" question, and
    // otherwise its breakpoint goes on or off.
    void ChooseListingLine(Listing::Line line);
    // The line the listing's keys act on (Up, Down, Home, End move it; Space chooses it).
    Listing::Line ListingCursor() const { return Listing::Line(listingCursor_); }

    // The window's commands, one row each in CommandTable: a key, the help box and the tests run
    // them here; each acts only in the states its row names.
    void RunCommand(CommandTable::Command command);
    QAction *CommandAction(CommandTable::Command command) const;
    // At an open verdict: the run goes on.
    void GoOn();
    void RunOrPlayCommand();
    void StepCommand();
    void StepBackCommand();
    void StopCommand();
    void BreakpointCommand();
    void HelpCommand();
    // The log of answers (F3): every question of the run and its verdict; an entry chosen shows
    // its step again; the log is saved as the result file.
    void AnswerLogCommand();
    void ShowAnswered(std::size_t index);
    AnswerLogWindow *AnswerLog() const { return answerLog_; }
    void SaveCommand();
    void ZoomInCommand();
    void ZoomOutCommand();
    void ZoomResetCommand();
    void TeachingViewCommand();
    void QuestionsCommand();
    void SkipQuestionCommand();
    void PictureCommand();
    void OpenLessonCommand();
    void SaveLessonCommand();
    void SaveLessonPageCommand();
    void FullScreenCommand();
    void AnswerYesCommand();
    void AnswerNoCommand();
    void RereadCommand();
    bool QuestionsChecked() const;

    // The teaching view: the variables panel, the narrator in the status line, the grid following
    // the step, the listing before the first run, the arrow and the larger dots. Off, the window is
    // the classic one. F6 turns it on and off and tells OnTeachingView, which remembers it.
    bool TeachingView() const { return teaching_; }
    void SetTeachingView(bool on);
    TNotifyEvent OnTeachingView;
    VariablesPanel *Variables() const { return variables_; }
    const GridFollower &Follower() const { return *follower_; }
    // The menu of every command with its key, at a point of the screen.
    void ShowCommandMenu(const QPoint &globalPosition);
    // Questions (F7, --questions): the run holds before each question step and asks what it will do.
    void SetQuestions(bool on);
    // The questions' level (Shift+F7, --level, a lesson): the harder one names no values.
    void SetLevel(QuestionLevel level);
    void HarderQuestionsCommand();
    bool HarderQuestionsChecked() const;
    // The trace-table exercise (F2): a form of the questions, checked while it asks.
    void SetExercise(bool on);
    void ExerciseCommand();
    bool ExerciseChecked() const;
    // An answer to the question asked, as given: "A", "N", a line's number or a number's digits.
    void AnswerQuestion(const QString &given);
    QuestionPanel *Questions() const { return questionPanel_; }
    // What a screen reader is told on its own: the narrator at the steps shown long enough to be
    // heard, every question, hint and verdict, and the state again at the re-read key (F4).
    Announcer *Announcements() const { return announcer_; }

    // Lessons (Ctrl+Shift+O, Ctrl+Shift+L, --lesson): the number, the speed, the breakpoints, the view
    // and the questions, applied whole. The language a lesson names is used at start only; a saved
    // lesson names the window's.
    // Reads the file and applies it; a file that cannot be read, or is no lesson, changes nothing
    // and raises Exception naming the file and the line.
    void OpenLesson(const QString &fileName);
    void ApplyLesson(const Lesson &lesson);
    Lesson CurrentLesson() const;
    // sk, cs or en: the language the window speaks, saved with a lesson.
    void SetLanguageCode(const std::string &code) { languageCode_ = code; }

    TLabel *ListingLine(Listing::Line line) const { return listing_[std::size_t(line - 1)]; }
    // How long one step of the animation stays on screen, in ms, read from the slider.
    int StepLength() const { return Pace::StepLength(TrackBar1->Position()); }

    // The pause hold waits in slices of this length; PLAY takes effect within one slice.
    static constexpr int kPauseSlice = 100;

    // The run: its phase, its steps, the step shown, the breakpoints and the lines the run has red.
    const RunState &Run() const { return state_; }
    void ToggleBreakpoint(Listing::Line line);
    // Breakpoints on these lines and no others (--breakpoints, a lesson).
    void SetBreakpoints(Listing::LineSet lines);
    // Shows these lines red and the others plain, without changing what the run has red.
    void ShowListing(Listing::LineSet lines);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The teaching view in full screen is laid out for the screen (ClassroomLayout).
    std::optional<int> FullScreenZoom(const QSize &area) const override;
    void ArrangeFullScreen(const QSize &area) override;
    void ArrangeStored() override;
    // The listing's keys, while it has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class RunView;

    void CreateListing();
    void CreateControls();
    void PlaceControls();
    void WireEvents();
    void NameForAssistiveTools();
    void CreateCommands();

    // Paints a listing line red (clRed) or plain (clBtnFace).
    void PaintLine(Listing::Line line, TColor color);
    // Tells assistive tools which line is being carried out and which lines have a breakpoint,
    // since neither the red bar nor the dot says anything to a screen reader.
    void DescribeLine(Listing::Line line);

    // Shows the run's phase: the buttons, the pause timer, the status line, the commands' states.
    void Render();
    void ShowStatus();
    // The exercise's cells the program wrote for the learner, marked in the grid.
    void ShowGivenCells();
    // Tells a screen reader what the run's state says is new to announce.
    void Announce();
    // Shows the step the run state says is shown: an earlier one as a view over the live
    // listing, grid and list, which stay as the run left them; or the live one.
    void ShowShownStep();
    void ShowEarlierStep(const StepHistory::State &state);

    // Asks for a file and saves the grid there as CSV, as it is shown: once a run has shown it,
    // and while no run moves it (idle, or paused).
    void SaveGridAs();
    // Holds the run while paused, until PLAY or F8 lets it go on.
    void HoldWhilePaused();

    TLabel *listing_[Listing::kLines];
    RunState state_;
    StepTotal total_;
    std::int64_t renderedStep_ = 0; // the step on screen; 0: the live one
    std::unique_ptr<CommandActions> commands_;

    // Shows the step's values, the counter, the grid's row and the list's end; teaching view only.
    void ShowTeaching();

    bool ListingKey(const QKeyEvent &key);
    void MoveListingCursor(Listing::Line line);
    int listingCursor_ = 1;
    bool listingFramed_ = false;  // the cursor's line shows its frame
    bool tabHeld_ = false;        // Tab or Shift+Tab is down in this window
    bool gridShownEmpty_ = false; // the full-screen teaching layout shows them before a run

    bool teaching_ = false;
    VariablesPanel *variables_ = nullptr;
    GridFollower *follower_ = nullptr;
    FramePacer *pacer_ = nullptr; // paints at the screen's pace during a run at full speed
    QuestionPanel *questionPanel_ = nullptr;
    AnswerLogWindow *answerLog_ = nullptr; // made at its first F3
    Announcer *announcer_ = nullptr;
    std::string languageCode_;
};

extern TForm1 *Form1;
