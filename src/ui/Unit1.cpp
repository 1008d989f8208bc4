#include "Unit1.h"

#include "Application.h"
#include "Clock.h"
#include "DialogZoom.h"
#include "DigitTrace.h"
#include "GridCsv.h"
#include "Stepping.h"
#include "StoredLayout.h"
#include "SysUtils.h"
#include "WindowPicture.h"

#include <QFileDialog>
#include <QPainter>
#include <QShortcut>

#include <array>
#include <limits>

TForm1 *Form1 = nullptr;

namespace {

const QString kStoppedMessage = QStringLiteral("Program bol predčasne ukončený...");
const QString kCurrentLine = QStringLiteral("práve sa vykonáva");
const QString kBreakpointLine = QStringLiteral("bod prerušenia");

} // namespace

// The window as the run sees it: the listing, the grid, the list and the pace.
class TForm1::RunView final : public TraceSink
{
public:
    explicit RunView(TForm1 &form) : form_(form) {}

    void Highlight(Listing::Line line) override { form_.ColorLine(line, clRed); }
    void Plain(Listing::Line line) override { form_.ColorLine(line, clBtnFace); }

    void AddGridRow() override
    {
        TStringGrid &grid = *form_.StringGrid1;
        if (grid.RowCount() == std::numeric_limits<int>::max())
            throw GridIndexOutOfRange();
        grid.SetRowCount(grid.RowCount() + 1);
    }
    void FixHeaderRow() override { form_.StringGrid1->SetFixedRows(1); }
    void SetCell(int column, std::int64_t row, std::int32_t value) override
    {
        form_.StringGrid1->SetCells(column, GridRow(row), IntToStr(value));
    }
    void ClearCell(int column, std::int64_t row) override
    {
        form_.StringGrid1->SetCells(column, GridRow(row), QString());
    }

    void AppendResult(std::int32_t i) override
    {
        form_.ListBox1->Add(IntToStr(i));
        form_.Steps().Listed(i);
    }

    void Wait() override { form_.RunWait(); }
    bool StopRequested() override { return form_.StopRequested; }

private:
    static int GridRow(std::int64_t row)
    {
        if (row > std::numeric_limits<int>::max())
            throw GridIndexOutOfRange();
        return static_cast<int>(row);
    }

    TForm1 &form_;
};

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QString::fromUtf8(StoredLayout::kCaption));
    SetPlacement(StoredLayout::kLeft, StoredLayout::kTop, StoredLayout::kClientWidth, StoredLayout::kClientHeight);
    SetFont(DesignFont(StoredLayout::kWindowFont));

    CreateControls();
    PlaceControls();
    // Sized to its caption, so the substitute font's slightly wider text is never cut off.
    Label18->SetAutoSize(true);
    stepping_ = std::make_unique<Stepping>(*this);
    NameForAssistiveTools();
    WireEvents();
    InstallZoomKeys(); // Ctrl+S comes from the key table with the teaching keys
    InstallTeachingKeys();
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
    Label2->SetCaption(QStringLiteral("Zadaj číslo n:"));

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
    Label18->SetCaption(QStringLiteral("Rýchlosť v milisekundách (0 - 3000)"));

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

    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, TrackBar1);
    setTabOrder(TrackBar1, Button3);
    setTabOrder(Button3, Button5);
    setTabOrder(Button5, StringGrid1);
}

// Label3 to Label12: one 16 px label per line of the traced program.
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
    Button2->OnClick = [this](TObject *Sender) { Button2Click(Sender); };
    Button3->OnClick = [this](TObject *Sender) { Button3Click(Sender); };
    Button5->OnClick = [this](TObject *Sender) { Button5Click(Sender); };
    TrackBar1->OnChange = [this](TObject *Sender) { TrackBar1Change(Sender); };
    Timer1->OnTimer = [this](TObject *Sender) { Timer1Timer(Sender); };
    Panel2->OnMouseDown = [this](TObject *Sender, int X, int Y) { Panel2MouseDown(Sender, X, Y); };
    Panel2->OnPaint = [this](TObject *Sender, QPainter &Canvas) { Panel2Paint(Sender, Canvas); };
}

// One shortcut per key of the table, window-wide whichever control has the focus; function keys
// only, which neither the number field nor the slider takes. RUN, PAUSE/PLAY and STOP name theirs.
void TForm1::InstallTeachingKeys()
{
    for (const KeyTable::Key &key : KeyTable::kKeys) {
        if (key.command == KeyTable::Command::Zoom)
            continue; // the form's own keys, with their alternatives (Ctrl+=, the keypad's)
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.sequence)), this);
        shortcut->setContext(Qt::WindowShortcut);
        const KeyTable::Command command = key.command;
        QObject::connect(shortcut, &QShortcut::activated, this,
                         [this, command] { Application->Dispatch([this, command] { FormKey(command); }); });
    }
    using KeyTable::Command;
    using KeyTable::KeyName;
    Button3->setToolTip(
        QStringLiteral("Spustiť: %1; po krokoch: %2").arg(KeyName(Command::RunOrPlay), KeyName(Command::Step)));
    Button2->setToolTip(
        QStringLiteral("Pozastaviť: %1; pokračovať: %2").arg(KeyName(Command::Step), KeyName(Command::RunOrPlay)));
    Button5->setToolTip(QStringLiteral("Ukončiť: %1").arg(KeyName(Command::Stop)));
}

// Names for screen readers where a control's own text does not say what it is.
void TForm1::NameForAssistiveTools()
{
    Label2->setBuddy(Edit1);
    Edit1->setAccessibleName(QStringLiteral("Zadaj číslo n"));
    Panel1->setAccessibleName(QStringLiteral("Ovládanie"));
    Panel3->setAccessibleName(QStringLiteral("Rýchlosť"));
    TrackBar1->setAccessibleName(Label18->Caption());
    Label17->setAccessibleDescription(QStringLiteral("Rýchlosť v milisekundách"));
    Panel2->setAccessibleName(QStringLiteral("Program"));
    for (int line = 1; line <= Listing::kLines; ++line) {
        TLabel *label = ListingLine(Listing::Line(line));
        label->setAccessibleName(QStringLiteral("Riadok %1: %2").arg(line).arg(label->Caption().trimmed()));
    }
    ListBox1->setAccessibleName(QStringLiteral("Nájdené čísla"));
    StringGrid1->setAccessibleName(QStringLiteral("Priebeh výpočtu"));
    // The status line's name is its text, so a screen reader reads the message itself.
    Label1->setAccessibleDescription(QStringLiteral("Stav programu"));
}

void TForm1::SaveGridAs()
{
    if (!StringGrid1->Visible() || !(IsIdle() || IsPaused()))
        return;
    QFileDialog dialog(this, QStringLiteral("Uložiť priebeh výpočtu ako CSV"), QStringLiteral("priebeh.csv"),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    DialogZoom::Apply(dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveGridCsv(*StringGrid1, dialog.selectedFiles().first());
}

void TForm1::ColorLine(Listing::Line line, TColor color)
{
    if (color == clRed)
        liveLines_ |= 1u << line;
    else
        liveLines_ &= ~(1u << line);
    PaintLine(line, color);
}

void TForm1::ShowListing(std::uint32_t lines)
{
    for (int line = 1; line <= Listing::kLines; ++line)
        PaintLine(Listing::Line(line), lines & (1u << line) ? clRed : clBtnFace);
}

void TForm1::PaintLine(Listing::Line line, TColor color)
{
    ListingLine(line)->SetColor(color);
    DescribeLine(line);
}

void TForm1::DescribeLine(Listing::Line line)
{
    TLabel *label = ListingLine(line);
    QStringList said;
    if (label->Color() == clRed)
        said << kCurrentLine;
    if (breakpoints_.Has(line))
        said << kBreakpointLine;
    const QString description = said.join(QStringLiteral(", "));
    if (label->accessibleDescription() != description)
        label->setAccessibleDescription(description);
}

void TForm1::Delay(std::int32_t ms)
{
    if (ms <= 0) {
        // Speed 0 keeps the pace of one round of messages and the shortest sleep per wait.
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
    TrackBar1->SetMin(FastestSpeed);
    TrackBar1->SetMax(SlowestSpeed);
    TrackBar1->SetFrequency(250);
    TrackBar1->SetPosition(1500);
    Label17->SetCaption(IntToStr(TrackBar1->Position()));
}

void TForm1::TrackBar1Change(TObject *)
{
    Label17->SetCaption(IntToStr(TrackBar1->Position()));
}

void TForm1::Button2Click(TObject *)
{
    if (Timer1->Enabled()) {
        stepping_->ShowLive();
        EndPause();
        Button5->SetEnabled(true);
    } else {
        Pause();
    }
}

// Holds the run while paused: the run's current wait cannot return until this does. The timer
// never ticks again while this handler runs, so a long pause stays one level deep.
void TForm1::Timer1Timer(TObject *)
{
    HoldWhilePaused();
}

void TForm1::HoldWhilePaused()
{
    while (Timer1->Enabled() && !stepping_->StepGranted())
        Delay(kPauseSlice);
}

void TForm1::Pause()
{
    Timer1->SetEnabled(true);
    Button2->SetCaption(QStringLiteral("PLAY"));
    Button5->SetEnabled(false);
    stepping_->ShowStatus();
}

void TForm1::EndPause()
{
    Timer1->SetEnabled(false);
    Button2->SetCaption(QStringLiteral("PAUSE"));
    stepping_->PauseEnds();
}

void TForm1::RunWait()
{
    stepping_->Stepped();
    bool hold = false;
    if (IsPaused())
        hold = stepping_->TakeGrantedStep() || breakpoints_.AnyIn(liveLines_);
    else if (IsRunning())
        hold = stepping_->TakeHoldAtFirstStep() || breakpoints_.AnyIn(liveLines_);
    if (hold) {
        // Whatever the slider says: the step is shown, and the run stands still at once.
        Pause();
        HoldWhilePaused();
    } else {
        // The step length is read from the slider afresh at every wait.
        Delay(StepLength());
        if (stepping_->TakeHoldAtStepEnd() && IsPaused())
            HoldWhilePaused();
    }
    stepping_->ShowLive();
}

// A PAUSE clicked in the run's last step, before the timer's first tick, must not outlive the
// run: a tick in the idle window would start a hold that nothing can end.
void TForm1::ShowIdle()
{
    EndPause();
    Button2->SetEnabled(false);
    Button5->SetEnabled(false);
    Button3->SetEnabled(true);
}

void TForm1::Button3Click(TObject *)
{
    const bool held = stepping_->TakeStartHeld();
    stepping_->Forget();
    StopRequested = false;
    EndPause();
    Button3->SetEnabled(false);
    Button2->SetEnabled(true);
    Button5->SetEnabled(true);
    Panel2->SetVisible(true);
    ListBox1->Clear();
    Label1->SetCaption(QString());
    ListBox1->SetVisible(true);
    StringGrid1->SetVisible(true);
    // The lines a previous run leaves red: line 3 after a stop, line 10 after its end.
    ColorLine(Listing::InnerTest, clBtnFace);
    ColorLine(Listing::OuterEnd, clBtnFace);
    StringGrid1->SetRowCount(1);
    for (int column = 0; column < 4; ++column) {
        const std::string_view title = DigitTrace::ColumnTitles[std::size_t(column)];
        StringGrid1->SetCells(column, 0, QString::fromLatin1(title.data(), qsizetype(title.size())));
        StringGrid1->SetCells(column, 1, QStringLiteral(" "));
    }

    std::int32_t count = 0;
    try {
        count = StrToInt(Edit1->Text());
    } catch (const EConvertError &) {
        // No run follows: leave the window idle, so the number can be corrected and run again.
        ShowIdle();
        throw;
    }

    stepping_->RunStarts(count, held);
    RunView view(*this);
    const DigitTrace::End end = DigitTrace::Run(count, view);
    ShowIdle();
    stepping_->RunEnded(end == DigitTrace::End::Stopped);
    if (end == DigitTrace::End::Stopped)
        Label1->SetCaption(kStoppedMessage);
}

void TForm1::Button5Click(TObject *)
{
    StopRequested = true;
    Button2->SetEnabled(false);
}

void TForm1::FormClose(TObject *, TCloseAction &)
{
    // Only a running or paused run has PAUSE/PLAY enabled; it must end before the program can.
    if (!Button2->Enabled())
        return;
    stepping_->ShowLive();
    StopRequested = true;
    TrackBar1->SetPosition(0);
    Timer1->SetEnabled(false);
    Application->MessageBox(QStringLiteral("Program bol predčasne ukončený a bude zatvorený!"),
                            QString::fromUtf8(StoredLayout::kClosingBoxCaption));
}

void TForm1::FormKey(KeyTable::Command command)
{
    using KeyTable::Command;
    switch (command) {
    case Command::RunOrPlay:
        if (IsIdle())
            Button3->click();
        else if (IsPaused())
            Button2->click();
        break;
    case Command::Step:
        if (IsIdle() && stepping_->ShowsEarlierStep()) {
            stepping_->Forward();
        } else if (IsIdle()) {
            stepping_->StartHeld();
            Button3->click();
        } else if (IsRunning()) {
            stepping_->HoldAtStepEnd();
            Button2->click();
        } else if (IsPaused() && stepping_->ShowsEarlierStep()) {
            stepping_->Forward();
        } else if (IsPaused()) {
            stepping_->GrantStep();
        }
        break;
    case Command::StepBack:
        if (IsIdle() || IsPaused())
            stepping_->Back();
        break;
    case Command::Stop:
        if (IsRunning())
            Button5->click();
        break;
    case Command::Save:
        SaveGridAs();
        break;
    case Command::Picture:
        if (IsIdle() || IsPaused())
            SaveWindowPictureAs(*this);
        break;
    case Command::FullScreen:
        SetFullScreen(!FullScreen());
        break;
    case Command::Zoom:
        break;
    case Command::Breakpoint:
        if (IsRunning() || IsPaused()) {
            for (int line = 1; line <= Listing::kLines; ++line) {
                if (ListingLine(Listing::Line(line))->Color() == clRed) {
                    ToggleBreakpoint(Listing::Line(line));
                    break;
                }
            }
        }
        break;
    case Command::Help:
        KeyTable::ShowHelp(this);
        break;
    }
}

void TForm1::ToggleBreakpoint(Listing::Line line)
{
    breakpoints_.Toggle(line);
    DescribeLine(line);
    Panel2->update();
}

// A press on a listing line, or in the margin beside it, toggles its breakpoint.
void TForm1::Panel2MouseDown(TObject *, int, int Y)
{
    for (int line = 1; line <= Listing::kLines; ++line) {
        const TLabel *label = ListingLine(Listing::Line(line));
        if (Y >= label->Top() && Y < label->Top() + label->Height()) {
            ToggleBreakpoint(Listing::Line(line));
            return;
        }
    }
}

void TForm1::Panel2Paint(TObject *, QPainter &Canvas)
{
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (breakpoints_.Has(Listing::Line(line)))
            Breakpoints::PaintMarker(Canvas, ListingLine(Listing::Line(line))->geometry());
    }
}
