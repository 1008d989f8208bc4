#include "Unit1.h"

#include "DigitTrace.h"
#include "GridCsv.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"

#include <QFileDialog>
#include <QShortcut>

#include <array>
#include <limits>

TForm1 *Form1 = nullptr;

namespace {

struct ListingText {
    int blanksBefore;
    const char *text;
    int blanksAfter;
    int width; // the label's stored width; the trailing blanks widen its highlight bar
};

// The ten lines of the traced program, Label3 to Label12.
const std::array<ListingText, 10> kListing = {{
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

QString Blanks(int count)
{
    return QString(count, u' ');
}

} // namespace

// The window as the run sees it: the listing, the grid, the list and the pace.
class TForm1::RunView final : public TraceSink
{
public:
    explicit RunView(TForm1 &form) : form_(form) {}

    void Highlight(int line) override { form_.ColorLine(form_.ListingLine(line), clRed); }
    void Plain(int line) override { form_.ColorLine(form_.ListingLine(line), clBtnFace); }

    void AddGridRow() override
    {
        TStringGrid &grid = *form_.StringGrid1;
        if (grid.RowCount() == std::numeric_limits<int>::max())
            throw Exception(QStringLiteral("Grid index out of range"));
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

    void AppendResult(std::int32_t i) override { form_.ListBox1->Add(IntToStr(i)); }

    // The step length is read from the slider afresh at every wait.
    void Wait() override { form_.Delay(form_.TrackBar1->Position() / 2); }
    bool StopRequested() override { return form_.StopRequested; }

private:
    static int GridRow(std::int64_t row)
    {
        if (row > std::numeric_limits<int>::max())
            throw Exception(QStringLiteral("Grid index out of range"));
        return static_cast<int>(row);
    }

    TForm1 &form_;
};

TForm1::TForm1()
{
    SetCaption(QStringLiteral("Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi"));
    // Outer size 1118 x 403 with a classic frame: 4 px borders and a 19 px caption bar.
    SetPlacement(183, 226, 1110, 376);
    SetFont(DesignFont(11));

    const QFont large = DesignFont(16);
    const QFont buttonFont = DesignFont(13, true);

    ListBox1 = new TListBox(this);
    ListBox1->SetBounds(256, 8, 65, 321);
    ListBox1->SetItemHeight(13);
    ListBox1->SetVisible(false);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(8, 8, 249, 225);

    Edit1 = new TEdit(Panel1);
    Edit1->SetBounds(112, 16, 121, 21);
    Edit1->SetText(QStringLiteral("24"));

    Label2 = new TLabel(Panel1);
    Label2->SetBounds(8, 16, 97, 20);
    Label2->SetFont(large);
    Label2->SetCaption(QStringLiteral("Zadaj číslo n:"));

    Panel2 = new TPanel(this);
    Panel2->SetBounds(320, 8, 481, 273);
    Panel2->SetVisible(false);

    std::array<TLabel **, 10> listing = {&Label3, &Label4, &Label5, &Label6, &Label7,
                                         &Label8, &Label9, &Label10, &Label11, &Label12};
    for (std::size_t k = 0; k < listing.size(); ++k) {
        const ListingText &line = kListing[k];
        TLabel *label = new TLabel(Panel2);
        label->SetFont(large);
        label->SetCaption(Blanks(line.blanksBefore) + QString::fromLatin1(line.text) + Blanks(line.blanksAfter));
        label->SetBounds(8, 16 + 24 * int(k), line.width, 20);
        *listing[k] = label;
    }

    StringGrid1 = new TStringGrid(this);
    StringGrid1->SetBounds(808, 16, 289, 337);
    StringGrid1->SetColCount(4);
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetVisible(false);

    Button2 = new TButton(Panel1);
    Button2->SetBounds(104, 48, 75, 25);
    Button2->SetCaption(QStringLiteral("PAUSE"));
    Button2->SetFont(buttonFont);
    Button2->SetEnabled(false);

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(100);

    Panel3 = new TPanel(Panel1);
    Panel3->SetBounds(16, 136, 193, 73);

    Label18 = new TLabel(Panel3);
    Label18->SetBounds(8, 12, 169, 13);
    // Sized to its caption, so the substitute font's slightly wider text is never cut off.
    Label18->SetAutoSize(true);
    Label18->SetCaption(QStringLiteral("Rýchlosť v milisekundách (0 - 3000)"));

    Label17 = new TLabel(Panel3);
    Label17->SetBounds(152, 32, 33, 25);
    Label17->SetCentered(true);
    Label17->SetWordWrap(true);

    TrackBar1 = new TTrackBar(Panel3);
    TrackBar1->SetBounds(3, 32, 150, 33);
    TrackBar1->SetMax(3000);
    TrackBar1->SetMin(500);
    TrackBar1->SetPosition(500);
    TrackBar1->SetFrequency(1);
    TrackBar1->SetPageSize(1);

    Button3 = new TButton(Panel1);
    Button3->SetBounds(16, 64, 75, 49);
    Button3->SetCaption(QStringLiteral("RUN"));
    Button3->SetFont(buttonFont);

    Button5 = new TButton(Panel1);
    Button5->SetBounds(102, 88, 75, 25);
    Button5->SetCaption(QStringLiteral("STOP"));
    Button5->SetFont(buttonFont);
    Button5->SetEnabled(false);

    Label1 = new TLabel(this);
    Label1->SetBounds(328, 288, 393, 33);
    Label1->SetFont(large);

    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, TrackBar1);
    setTabOrder(TrackBar1, Button3);
    setTabOrder(Button3, Button5);
    setTabOrder(Button5, StringGrid1);

    NameControls();
    InstallClassroomKeys();

    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    Button2->OnClick = [this](TObject *Sender) { Button2Click(Sender); };
    Button3->OnClick = [this](TObject *Sender) { Button3Click(Sender); };
    Button5->OnClick = [this](TObject *Sender) { Button5Click(Sender); };
    TrackBar1->OnChange = [this](TObject *Sender) { TrackBar1Change(Sender); };
    Timer1->OnTimer = [this](TObject *Sender) { Timer1Timer(Sender); };
}

// Names for screen readers where a control's own text does not say what it is.
void TForm1::NameControls()
{
    Label2->setBuddy(Edit1);
    Edit1->setAccessibleName(QStringLiteral("Zadaj číslo n"));
    Panel1->setAccessibleName(QStringLiteral("Ovládanie"));
    Panel3->setAccessibleName(QStringLiteral("Rýchlosť"));
    TrackBar1->setAccessibleName(Label18->Caption());
    Label17->setAccessibleDescription(QStringLiteral("Rýchlosť v milisekundách"));
    Panel2->setAccessibleName(QStringLiteral("Program"));
    for (int line = 1; line <= 10; ++line)
        ListingLine(line)->setAccessibleName(QStringLiteral("Riadok %1: %2").arg(line).arg(ListingLine(line)->Caption().trimmed()));
    ListBox1->setAccessibleName(QStringLiteral("Nájdené čísla"));
    StringGrid1->setAccessibleName(QStringLiteral("Priebeh výpočtu"));
    Label1->setAccessibleName(QStringLiteral("Stav programu"));
}

void TForm1::InstallClassroomKeys()
{
    InstallZoomKeys();
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { Application->Dispatch([this] { SaveGridAs(); }); },
        Qt::WindowShortcut);
}

void TForm1::SaveGridAs()
{
    const bool idle = Button3->Enabled();
    const bool paused = Timer1->Enabled();
    if (!StringGrid1->Visible() || !(idle || paused))
        return;
    QFileDialog dialog(this, QStringLiteral("Uložiť priebeh výpočtu ako CSV"), QStringLiteral("priebeh.csv"),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveGridCsv(*StringGrid1, dialog.selectedFiles().first());
}

void TForm1::ColorLine(TLabel *line, TColor color)
{
    line->SetColor(color);
    const QString description = color == clRed ? QStringLiteral("práve sa vykonáva") : QString();
    if (line->accessibleDescription() != description)
        line->setAccessibleDescription(description);
}

TLabel *TForm1::ListingLine(int line) const
{
    const std::array<TLabel *, 10> lines = {Label3, Label4, Label5, Label6, Label7,
                                            Label8, Label9, Label10, Label11, Label12};
    return lines.at(std::size_t(line - 1));
}

void TForm1::Delay(std::int32_t ms)
{
    const std::uint32_t start = GetTickCount();
    for (;;) {
        Application->ProcessMessages();
        Sleep(1);
        // Unsigned arithmetic keeps the elapsed time right across the counter's wrap.
        const std::uint32_t elapsed = GetTickCount() - start;
        if (ms <= 0 || elapsed >= static_cast<std::uint32_t>(ms))
            return;
    }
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
        Timer1->SetEnabled(false);
        Button2->SetCaption(QStringLiteral("PAUSE"));
        Button5->SetEnabled(true);
    } else {
        Timer1->SetEnabled(true);
        Button2->SetCaption(QStringLiteral("PLAY"));
        Button5->SetEnabled(false);
    }
}

// Holds the run while paused: the run's current wait cannot return until this does. The timer
// never ticks again while this handler runs, so a long pause stays one level deep.
void TForm1::Timer1Timer(TObject *)
{
    while (Timer1->Enabled())
        Delay(100);
}

void TForm1::Button3Click(TObject *)
{
    StopRequested = false;
    Button3->SetEnabled(false);
    Button2->SetEnabled(true);
    Button5->SetEnabled(true);
    Panel2->SetVisible(true);
    ListBox1->Clear();
    Label1->SetCaption(QString());
    ListBox1->SetVisible(true);
    StringGrid1->SetVisible(true);
    ColorLine(Label5, clBtnFace);
    ColorLine(Label12, clBtnFace);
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
        Button3->SetEnabled(true);
        Button2->SetEnabled(false);
        Button5->SetEnabled(false);
        throw;
    }

    RunView view(*this);
    const DigitTrace::End end = DigitTrace::Run(count, view);
    Button2->SetEnabled(false);
    Button5->SetEnabled(false);
    Button3->SetEnabled(true);
    if (end == DigitTrace::End::Stopped)
        Label1->SetCaption(QStringLiteral("Program bol predčasne ukončený..."));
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
    StopRequested = true;
    TrackBar1->SetPosition(0);
    Timer1->SetEnabled(false);
    Application->MessageBox(QStringLiteral("Program bol predčasne ukončený a bude zatvorený!"),
                            QStringLiteral("Čísla deliteľné svojimi ciframi"));
}
