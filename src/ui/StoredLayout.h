#pragma once

#include "Pace.h"
#include "TraceSink.h"

#include <QtGlobal>

#include <array>
#include <string>
#include <string_view>

// The window as it is stored (its texts are translated where they are used): where every control sits at 100 %, and the
// listing's lines. The window builds itself from these tables, and the tests check the window against them.
namespace StoredLayout {

constexpr const char *kCaption
    = QT_TRANSLATE_NOOP("StoredLayout", "Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi");
// The title of the box shown when the window is closed during a run.
constexpr const char *kClosingBoxCaption = QT_TRANSLATE_NOOP("StoredLayout", "Čísla deliteľné svojimi ciframi");
constexpr int kLeft = 183;
constexpr int kTop = 226;
// The client area; with a classic frame (4 px borders, a 19 px caption bar) the outer size is 1118 x 403.
constexpr int kClientWidth = 1110;
constexpr int kClientHeight = 376;

// Font heights in pixels at 96 dpi.
constexpr int kWindowFont = 11;
constexpr int kLargeFont = 16;
constexpr int kButtonFont = 13; // bold

struct Control {
    const char *name;
    const char *parent; // "Form1" for the window itself
    int left, top, width, height;
};

// Every placed control but the listing lines, in the order the window creates them.
constexpr std::array<Control, 14> kControls = {{
    {"ListBox1", "Form1", 256, 8, 65, 321},
    {"Panel1", "Form1", 8, 8, 249, 225},
    {"Edit1", "Panel1", 112, 16, 121, 21},
    {"Label2", "Panel1", 8, 16, 97, 20},
    {"Panel2", "Form1", 320, 8, 481, 273},
    {"StringGrid1", "Form1", 808, 16, 289, 337},
    {"Button2", "Panel1", 104, 48, 75, 25},
    {"Panel3", "Panel1", 16, 136, 193, 73},
    {"Label18", "Panel3", 8, 12, 169, 13},
    {"Label17", "Panel3", 152, 32, 33, 25},
    {"TrackBar1", "Panel3", 3, 32, 150, 33},
    {"Button3", "Panel1", 16, 64, 75, 49},
    {"Button5", "Panel1", 102, 88, 75, 25},
    {"Label1", "Form1", 328, 288, 393, 33},
}};

// The question panel (questions on, F7) and what it holds, below the status line: clear of the
// listing, the grid, the list and the controls' panel at every zoom, since all scale together.
constexpr Control kQuestionPanel = {"QuestionPanel", "Form1", 328, 322, 473, 52};
constexpr int kQuestionFont = 12;
// The question, the verdict or the summary: on one line, or wrapped on two down to the choices' row
// (a long verdict), drawn smaller where two lines of the panel's font do not fit.
constexpr Control kQuestionText = {"QuestionText", "QuestionPanel", 4, 1, 465, 26};
constexpr Control kAnswerEdit = {"AnswerEdit", "QuestionPanel", 4, 26, 80, 23};
constexpr Control kAnswerOk = {"AnswerOk", "QuestionPanel", 88, 26, 44, 24};
constexpr Control kAnswerYes = {"AnswerYes", "QuestionPanel", 4, 26, 64, 24};
constexpr Control kAnswerNo = {"AnswerNo", "QuestionPanel", 72, 26, 64, 24};
// The line buttons 1 to 10, side by side from here.
constexpr Control kAnswerLine = {"AnswerLine", "QuestionPanel", 4, 26, 19, 24};
constexpr int kAnswerLinePitch = 20;
constexpr Control kSkipQuestion = {"SkipQuestion", "QuestionPanel", 208, 26, 70, 24};
// After an answer, in the choices' place: the verdict stays until this (Enter, F9) goes on.
constexpr Control kGoOn = {"GoOn", "QuestionPanel", 4, 26, 70, 24};
// The score beside them, on two lines where its parts do not fit on one ("…, 1 na druhý pokus, 5
// vynechaných").
constexpr Control kScore = {"Score", "QuestionPanel", 284, 26, 185, 26};

// The stored place of the named control; nullptr for a name not in the table.
constexpr const Control *Find(std::string_view name)
{
    for (const Control &control : kControls) {
        if (name == control.name)
            return &control;
    }
    return nullptr;
}

// A listing line: its text with the blanks before and after it, and its label's width. The
// trailing blanks are part of the caption: they widen the line's highlight bar.
struct ListingText {
    int blanksBefore;
    const char *text;
    int blanksAfter;
    int width;
};

// Label3 to Label12, on Panel2, one below the other.
constexpr std::array<ListingText, Listing::kLines> kListing = {{
    {0, "for i:=1 to strtoint(edit1.text) do begin", 0, 271},
    {3, "poccif:=0; pocdel:=0; n:=i;", 22, 293},
    {3, "while n>0 do begin", 68, 420},
    {28, "cifra:=n mod 10;", 48, 424},
    {28, "n:=n div 10;", 54, 413},
    {28, "inc(poccif);", 55, 416},
    {28, "if cifra<>0 then if i mod cifra=0 then inc(pocdel);", 0, 464},
    {26, "end;", 70, 416},
    {2, "if (poccif=pocdel) then listbox1.Items.add(inttostr(i));", 4, 411},
    {0, "end;", 99, 428},
}};

// The start of a line's code, as an answer to "which line next" names it: whole up to 24
// characters, else its first words within them and " …".
inline std::string ListingCodeStart(int line)
{
    constexpr std::size_t kLongest = 24;
    const std::string code = kListing.at(std::size_t(line - 1)).text;
    if (code.size() <= kLongest)
        return code;
    const std::size_t cut = code.rfind(' ', kLongest);
    return code.substr(0, cut != std::string::npos && cut > 0 ? cut : kLongest) + " \u2026";
}
constexpr int kListingLeft = 8;
constexpr int kListingTop = 16;
constexpr int kListingPitch = 24;
constexpr int kListingHeight = 20;

constexpr int kListItemHeight = 13;

// The speed slider once the window is created, in the milliseconds it shows; a step lasts half.
constexpr int kFastestSpeed = Pace::kFastestSlider;
constexpr int kSlowestSpeed = Pace::kSlowestSlider;
constexpr int kStartSpeed = 1500;
constexpr int kSpeedTickSpacing = 250;

} // namespace StoredLayout
