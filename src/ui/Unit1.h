#pragma once

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

#include <cstdint>

// The program's one window: the input of n, RUN, PAUSE/PLAY and STOP, the speed slider, the
// ten-line listing, the trace grid, the result list and the status line.
class TForm1 : public TForm
{
public:
    TListBox *ListBox1;
    TPanel *Panel1;
    TEdit *Edit1;
    TLabel *Label2;
    TPanel *Panel2;
    TLabel *Label3;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label6;
    TLabel *Label7;
    TLabel *Label8;
    TLabel *Label9;
    TLabel *Label10;
    TLabel *Label11;
    TLabel *Label12;
    TStringGrid *StringGrid1;
    TButton *Button2;
    TTimer *Timer1;
    TPanel *Panel3;
    TLabel *Label18;
    TLabel *Label17;
    TTrackBar *TrackBar1;
    TButton *Button3;
    TButton *Button5;
    TLabel *Label1;

    // The speed slider's range once the window is created, in the milliseconds it shows.
    static constexpr int FastestSpeed = 0;
    static constexpr int SlowestSpeed = 3000;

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

    // Listing line 1 to 10: Label3 to Label12.
    TLabel *ListingLine(int line) const;

private:
    class RunView;

    // Highlights (clRed) or plains (clBtnFace) a listing line, and tells assistive tools which
    // line is being carried out, since the red bar alone says nothing to a screen reader.
    void ColorLine(TLabel *line, TColor color);
    void NameControls();
    // Keys for the classroom: the presentation zoom, and Ctrl+S for SaveGridAs.
    void InstallClassroomKeys();
    // Asks for a file and saves the grid there as CSV, as it is shown: once a run has shown it,
    // and while no run moves it (idle, or paused).
    void SaveGridAs();

    bool StopRequested = false;
};

extern TForm1 *Form1;
