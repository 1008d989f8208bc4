#pragma once

#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "ListBox.h"
#include "Panel.h"
#include "StringGrid.h"
#include "Timer.h"
#include "TraceSink.h"
#include "TrackBar.h"

#include <cstdint>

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

    // Lets time pass for ms milliseconds while the window stays alive: pending events are
    // processed about every millisecond, and at least once even when ms <= 0.
    void Delay(std::int32_t ms);

    void FormCreate(TObject *Sender);
    void TrackBar1Change(TObject *Sender);
    void Button2Click(TObject *Sender);
    void Timer1Timer(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button5Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    TLabel *ListingLine(Listing::Line line) const { return listing_[std::size_t(line - 1)]; }
    // How long one step of the animation stays on screen, in ms, read from the slider.
    int StepLength() const { return TrackBar1->Position() / 2; }

    // The pause hold waits in slices of this length; PLAY takes effect within one slice.
    static constexpr int kPauseSlice = 100;

private:
    class RunView;

    void CreateListing();
    void CreateControls();
    void PlaceControls();
    void WireEvents();
    void NameForAssistiveTools();

    // Highlights (clRed) or plains (clBtnFace) a listing line, and tells assistive tools which
    // line is being carried out, since the red bar alone says nothing to a screen reader.
    void ColorLine(Listing::Line line, TColor color);
    // Idle: RUN enabled, PAUSE/PLAY and STOP disabled, and no pause left that could hold anything.
    void ShowIdle();
    void EndPause();

    TLabel *listing_[Listing::kLines];
    bool StopRequested = false;
};

extern TForm1 *Form1;
