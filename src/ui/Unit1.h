#pragma once

#include "Breakpoints.h"
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "KeyTable.h"
#include "Label.h"
#include "ListBox.h"
#include "Panel.h"
#include "StringGrid.h"
#include "Timer.h"
#include "TraceSink.h"
#include "TrackBar.h"

#include <cstdint>
#include <memory>

class Stepping;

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

    // The speed slider's range once the window is created, in the milliseconds it shows.
    static constexpr int FastestSpeed = 0;
    static constexpr int SlowestSpeed = 3000;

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
    // Teaching controls: the keys, and breakpoints set by a click on a listing line.
    void FormKey(KeyTable::Command command);
    void Panel2MouseDown(TObject *Sender, int X, int Y);
    void Panel2Paint(TObject *Sender, QPainter &Canvas);

    TLabel *ListingLine(Listing::Line line) const { return listing_[std::size_t(line - 1)]; }
    // How long one step of the animation stays on screen, in ms, read from the slider.
    int StepLength() const { return TrackBar1->Position() / 2; }

    // The pause hold waits in slices of this length; PLAY takes effect within one slice.
    static constexpr int kPauseSlice = 100;

    // The run's steps: counted, held after, and shown again.
    Stepping &Steps() { return *stepping_; }
    const Breakpoints &BreakpointLines() const { return breakpoints_; }
    void ToggleBreakpoint(Listing::Line line);
    // The listing lines that the run has red now (bit k: line k), whatever step is shown.
    std::uint32_t LiveLines() const { return liveLines_; }
    // Shows these lines red and the others plain, without changing what the run has red.
    void ShowListing(std::uint32_t lines);

private:
    class RunView;

    void CreateListing();
    void CreateControls();
    void PlaceControls();
    void WireEvents();
    void NameForAssistiveTools();
    void InstallTeachingKeys();

    // Highlights (clRed) or plains (clBtnFace) a listing line, as the run has it.
    void ColorLine(Listing::Line line, TColor color);
    void PaintLine(Listing::Line line, TColor color);
    // Tells assistive tools which line is being carried out and which lines have a breakpoint,
    // since neither the red bar nor the dot says anything to a screen reader.
    void DescribeLine(Listing::Line line);
    // Idle: RUN enabled, PAUSE/PLAY and STOP disabled, and no pause left that could hold anything.
    void ShowIdle();
    void Pause();
    void EndPause();
    // Asks for a file and saves the grid there as CSV, as it is shown: once a run has shown it,
    // and while no run moves it (idle, or paused).
    void SaveGridAs();
    // The run's wait at the end of each step: the paced delay, or a hold where the step ends
    // paused (F8, a breakpoint).
    void RunWait();
    // Holds the run while paused, until PLAY or F8 lets it go on.
    void HoldWhilePaused();

    // The states in which the keys act.
    bool IsIdle() const { return Button3->Enabled(); }
    bool IsRunning() const { return Button2->Enabled() && !Timer1->Enabled() && !StopRequested; }
    bool IsPaused() const { return Timer1->Enabled(); }

    TLabel *listing_[Listing::kLines];
    bool StopRequested = false;
    std::uint32_t liveLines_ = 0;
    Breakpoints breakpoints_;
    std::unique_ptr<Stepping> stepping_;
};

extern TForm1 *Form1;
