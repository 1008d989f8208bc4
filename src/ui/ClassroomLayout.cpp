/*
 * Works out where the parts of the teaching view go on a screen, and moves the form's controls
 * there and back. ForScreen only computes: it turns the screen's size into text sizes, zooms and
 * pixel rectangles. Apply carries such a plan out, converting pixels back to stored units because
 * the controls keep stored bounds and scale them by their own zoom. Restore returns the controls
 * to the stored bounds and fonts.
 */
#include "ClassroomLayout.h"

#include "Graphics.h"
#include "QuestionPanel.h"
#include "StoredLayout.h"
#include "TeachingLayout.h"
#include "Unit1.h"
#include "VariablesPanel.h"

#include <algorithm>

namespace ClassroomLayout {

namespace {

// Inside the question panel, in stored pixels at its font: the question on two lines, the choices
// below it, then Skip and the score.
constexpr int kQuestionHeight = 104;
constexpr int kQuestionTextHeight = 40;
// The question's text starts at 3 and is 40 high, so it ends at 43, three pixels above the
// choices.
constexpr int kChoicesTop = 46;
// The choices end at 46 + 26 = 72; the last row ends at 75 + 26 = 101, inside the panel's 104.
constexpr int kLastRowTop = 75;
constexpr int kButtonHeight = 26;
constexpr int kLinePitch = 25;

// The list's items, a little taller than its font.
constexpr int kListItemGrowth = 3;

// Rounds to the nearest stored pixel by adding half the divisor: 100 pixels at zoom 150 give 10075
// / 150 = 67. The zoom must not be zero.
int Unscale(int pixels, int zoom)
{
    return (pixels * 100 + zoom / 2) / zoom;
}

// The control at zoom, its stored bounds such that it shows on these pixels.
template <class Control>
void Put(Control *control, const QRect &pixels, int zoom)
{
    control->ApplyZoom(zoom);
    // Both edges are unscaled and the size is their difference, so the right edge is rounded only
    // once. At zoom 150, x 10 and width 25 give edges 7 and 23, so width 16; unscaling the width
    // alone would give 17 and push the edge to 24.
    const int left = Unscale(pixels.x(), zoom);
    const int top = Unscale(pixels.y(), zoom);
    control->SetBounds(left, top, Unscale(pixels.x() + pixels.width(), zoom) - left,
                       Unscale(pixels.y() + pixels.height(), zoom) - top);
}

template <class Control>
void PutStored(Control *control, const StoredLayout::Control &stored, int dx = 0)
{
    control->SetBounds(stored.left + dx, stored.top, stored.width, stored.height);
}

// Every control on the panel at zoom, the panel's own place left as it is.
void ZoomInside(QWidget *panel, int zoom)
{
    // findChildren goes down through all levels, so controls nested in inner panels are zoomed
    // too.
    for (QWidget *child : panel->findChildren<QWidget *>()) {
        if (auto *control = dynamic_cast<Zoomable *>(child))
            control->ApplyZoom(zoom);
    }
}

// The question panel and every label, button and field in it drawn in font.
void SetPanelFont(QuestionPanel &panel, const QFont &font)
{
    panel.SetFont(font);
    for (QWidget *child : panel.findChildren<QWidget *>()) {
        if (auto *label = dynamic_cast<TLabel *>(child))
            label->SetFont(font);
        else if (auto *button = dynamic_cast<TButton *>(child))
            button->SetFont(font);
        else if (auto *edit = dynamic_cast<TEdit *>(child))
            edit->SetFont(font);
    }
}

void PlaceQuestionPanel(QuestionPanel &panel, int width, int height, const QFont &font, const QFont &scoreFont)
{
    SetPanelFont(panel, font);
    // Skip and the score on the panel's last row, raised where the screen left the panel lower than
    // its rows' own height, so that neither is cut at its edge.
    const int lastRowTop = std::max(kChoicesTop + kButtonHeight + 1, std::min(kLastRowTop, height - kButtonHeight - 2));
    panel.QuestionLabel->SetBounds(4, 3, width - 8, kQuestionTextHeight);
    // The answer field with OK, Yes and No, the line buttons and the go-on button all start at the
    // same spot, so only one of these groups can be shown at a time.
    panel.AnswerEdit->SetBounds(4, kChoicesTop, 90, kButtonHeight);
    panel.OkButton->SetBounds(98, kChoicesTop, 50, kButtonHeight);
    panel.YesButton->SetBounds(4, kChoicesTop, 80, kButtonHeight);
    panel.NoButton->SetBounds(88, kChoicesTop, 80, kButtonHeight);
    for (std::size_t k = 0; k < panel.LineButtons.size(); ++k)
        panel.LineButtons[k]->SetBounds(4 + kLinePitch * int(k), kChoicesTop, kLinePitch - 1, kButtonHeight);
    panel.GoOnButton->SetBounds(4, kChoicesTop, 90, kButtonHeight);
    // A panel 104 high puts this row at 75. One only 90 high would ask for 62, but the row stops
    // at 73, a pixel below the choices, so the two never overlap.
    panel.SkipButton->SetBounds(4, lastRowTop, 100, kButtonHeight);
    // Has to follow SetPanelFont, which gave this label the question's larger font.
    panel.ScoreLabel->SetFont(scoreFont);
    panel.ScoreLabel->SetBounds(108, lastRowTop + 2, width - 112, kButtonHeight - 2);
}

void RestoreQuestionPanel(QuestionPanel &panel)
{
    using namespace StoredLayout;
    const QFont font = DesignFont(kQuestionFont);
    SetPanelFont(panel, font);
    PutStored(panel.QuestionLabel, kQuestionText);
    PutStored(panel.AnswerEdit, kAnswerEdit);
    PutStored(panel.OkButton, kAnswerOk);
    PutStored(panel.YesButton, kAnswerYes);
    PutStored(panel.NoButton, kAnswerNo);
    for (std::size_t k = 0; k < panel.LineButtons.size(); ++k)
        PutStored(panel.LineButtons[k], kAnswerLine, kAnswerLinePitch * int(k));
    PutStored(panel.GoOnButton, kGoOn);
    PutStored(panel.SkipButton, kSkipQuestion);
    PutStored(panel.ScoreLabel, kScore);
}

} // namespace

// Rounds up, so the text is never shown smaller than asked: 32 pixels at zoom 250 need 13, shown
// as 32.5, where 12 would give only 30.
int StoredFont(int pixels, int zoom)
{
    return (pixels * 100 + zoom - 1) / zoom;
}

Plan ForScreen(const QSize &screen)
{
    Plan plan;
    const int width = screen.width();
    const int height = screen.height();
    // On 1920 x 1080 the height gives 40 and the width 53, so large is 40, small 32 and, for a
    // listing text of 16, the zoom 250. The floor of 12 keeps the text legible on very small
    // screens.
    plan.large = std::max(12, std::min(height / 27, width / 36));
    plan.small = plan.large * 4 / 5;
    plan.zoom = plan.large * 100 / StoredLayout::kLargeFont;
    const int gap = std::max(2, plan.small / 4);

    // The result of Find is dereferenced unchecked, here and below, so these names must stay in
    // the stored layout.
    const StoredLayout::Control &listing = *StoredLayout::Find("Panel2");
    plan.listing = QRect(gap, gap, Zoom::Scale(listing.width, plan.zoom), Zoom::Scale(listing.height, plan.zoom));

    // Right of the listing: the controls and the variables, then the list.
    const int columnLeft = plan.listing.right() + 1 + gap;
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 wherever the next free
    // pixel is meant.
    const QRect column(columnLeft, gap, std::max(0, width - gap - columnLeft), plan.listing.height());
    const StoredLayout::Control &controls = *StoredLayout::Find("Panel1");
    const int variablesWidth = std::min(column.width(), Zoom::Scale(VariablesPanel::kOneColumnWidth, plan.zoom));
    const int variablesHeight = Zoom::Scale(VariablesPanel::kOneColumnHeight, plan.zoom);
    // Height kept free for three list items, each as tall as Apply makes them: at zoom 250 with
    // small 32 an item is (13 + 3) scaled to 40, so 120 in all.
    const int listRows = 3 * Zoom::Scale(StoredFont(plan.small, plan.zoom) + kListItemGrowth, plan.zoom);
    // The largest zoom at which the controls fit left of the variables and above the three list
    // rows. In a narrow column it can come out negative, which the test below sends to the stacked
    // layout.
    const int besideZoom = std::min({plan.zoom, (column.width() - gap - variablesWidth) * 100 / controls.width,
                                     (column.height() - gap - listRows) * 100 / controls.height});
    plan.variablesBeside = besideZoom >= 50;
    if (plan.variablesBeside) {
        plan.controlsZoom = besideZoom;
        const QSize shown = Zoom::Scale(QSize(controls.width, controls.height), besideZoom);
        plan.controls = QRect(column.topLeft(), shown);
        // The list starts below the taller of the two, so it overlaps neither.
        const int rowHeight = std::max(shown.height(), variablesHeight);
        plan.variables = QRect(column.right() + 1 - variablesWidth, column.top(), variablesWidth, rowHeight);
        plan.list = QRect(column.left(), column.top() + rowHeight + gap, column.width(),
                          std::max(0, column.height() - rowHeight - gap));
    } else {
        // Stacked, the controls may use the whole column width but share its height with the
        // variables and the list. The floor of 10 matters beyond looks: Put divides by this zoom.
        plan.controlsZoom
            = std::max(10,
                       std::min({plan.zoom, column.width() * 100 / controls.width,
                                 (column.height() - variablesHeight - listRows - 2 * gap) * 100 / controls.height}));
        const QSize shown = Zoom::Scale(QSize(controls.width, controls.height), plan.controlsZoom);
        // At the floor zoom the panel could still be wider than the column, so its width is cut to
        // fit.
        plan.controls = QRect(column.topLeft(), QSize(std::min(shown.width(), column.width()), shown.height()));
        plan.variables = QRect(column.left(), plan.controls.bottom() + 1 + gap, column.width(), variablesHeight);
        plan.list = QRect(column.left(), plan.variables.bottom() + 1 + gap, column.width(),
                          std::max(0, column.bottom() - plan.variables.bottom() - gap));
    }

    // Below the listing: the narrator over the question panel, and the grid right of them.
    const int bandTop = plan.listing.bottom() + 1 + gap;
    const QRect band(gap, bandTop, width - 2 * gap, std::max(0, height - gap - bandTop));
    const int gridWidth = std::min(Zoom::Scale(StoredLayout::Find("StringGrid1")->width, plan.zoom), band.width() / 2);
    plan.grid = QRect(band.right() + 1 - gridWidth, band.top(), gridWidth, band.height());
    const int textWidth = band.width() - gridWidth - gap;
    // The question panel gets its full height unless that exceeds two thirds of the band. With a
    // band of 300 at zoom 250 it wants 260 and gets 200; a gap of 8 then leaves the narrator 92.
    const int questionHeight = std::min(band.height() * 2 / 3, Zoom::Scale(kQuestionHeight, plan.zoom));
    plan.questions = QRect(band.left(), band.bottom() + 1 - questionHeight, textWidth, questionHeight);
    plan.narrator = QRect(band.left(), band.top(), textWidth, std::max(0, band.height() - questionHeight - gap));
    return plan;
}

void Apply(TForm1 &form, const Plan &plan)
{
    const int zoom = plan.zoom;
    Put(form.Panel2, plan.listing, zoom);
    Put(form.Panel1, plan.controls, plan.controlsZoom);
    // Only this panel's children need a zoom of their own; the rest of the form is at plan.zoom
    // already.
    ZoomInside(form.Panel1, plan.controlsZoom);
    Put(form.Label1, plan.narrator, zoom);

    const QFont small = DesignFont(StoredFont(plan.small, zoom));
    VariablesPanel *variables = form.Variables();
    Put(variables, plan.variables, zoom);
    // Width is read after Put, so it is in stored units, as are the question panel's sizes below.
    variables->SetOneColumn(true, variables->Width());

    form.StringGrid1->SetFont(small);
    Put(form.StringGrid1, plan.grid, zoom);
    form.ListBox1->SetFont(small);
    form.ListBox1->SetItemHeight(small.pixelSize() + kListItemGrowth);
    Put(form.ListBox1, plan.list, zoom);

    QuestionPanel *questions = form.Questions();
    Put(questions, plan.questions, zoom);
    PlaceQuestionPanel(*questions, questions->Width(), questions->Height(), DesignFont(StoredFont(plan.large, zoom)),
                       small);
}

void Restore(TForm1 &form)
{
    // The object names are the keys into the stored layout, so renaming a panel would make Find
    // miss it.
    for (auto *control : {static_cast<TPanel *>(form.Panel1), static_cast<TPanel *>(form.Panel2)})
        PutStored(control, *StoredLayout::Find(control->objectName().toStdString()));
    // Apply left these children at the plan's smaller zoom; this brings them back to the form's.
    ZoomInside(form.Panel1, form.Zoom());
    form.StringGrid1->SetFont(form.StoredFont());
    PutStored(form.StringGrid1, *StoredLayout::Find("StringGrid1"));
    form.ListBox1->SetFont(form.StoredFont());
    form.ListBox1->SetItemHeight(StoredLayout::kListItemHeight);
    PutStored(form.ListBox1, *StoredLayout::Find("ListBox1"));
    form.Variables()->SetOneColumn(false, TeachingLayout::kVariablesPanel.width);
    PutStored(form.Variables(), TeachingLayout::kVariablesPanel);
    RestoreQuestionPanel(*form.Questions());
    // The status line and the question panel, as the view has them.
    TeachingLayout::Place(form, form.TeachingView());
}

} // namespace ClassroomLayout
