/*
 * Moves the window between its classic and its teaching look. Both directions run through Place,
 * which sets bounds and captions from the constants of the chosen view, so switching back needs no
 * saved state; Apply adds the window's size.
 */
#include "TeachingLayout.h"

#include "QuestionPanel.h"
#include "TeachingPalette.h"
#include "Unit1.h"
#include "VariablesPanel.h"

#include <algorithm>

namespace TeachingLayout {

void Apply(TForm1 &form, bool teaching)
{
    Place(form, teaching);
    form.SetClientSize(StoredLayout::kClientWidth, teaching ? kClientHeight : StoredLayout::kClientHeight);
}

void Place(TForm1 &form, bool teaching)
{
    const int shift = teaching ? kListingLeft - StoredLayout::kListingLeft : 0;
    std::optional<std::pair<QColor, QColor>> look;
    if (teaching)
        look.emplace(TeachingPalette::ToQColor(TeachingPalette::kCurrentBar),
                     TeachingPalette::ToQColor(TeachingPalette::kCurrentText));
    // The width left for a line on Panel2: 481 - 2 - 8 = 471 in the classic view, above the widest
    // line's 464, and 423 with the teaching shift of 48, which shortens that line.
    const int room = StoredLayout::Find("Panel2")->width - 2 - StoredLayout::kListingLeft - shift;
    for (std::size_t k = 0; k < StoredLayout::kListing.size(); ++k) {
        const StoredLayout::ListingText &line = StoredLayout::kListing[k];
        // In the teaching view 28 leading blanks become 18 and 26 become 16, while lines with 3 or
        // fewer keep theirs.
        const int cut = teaching && line.blanksBefore > kIndentCut ? kIndentCut : 0;
        TLabel *label = form.ListingLine(Listing::Line(int(k) + 1));
        label->SetCaption(QString(line.blanksBefore - cut, u' ') + QString::fromLatin1(line.text)
                          + QString(line.blanksAfter, u' '));
        label->SetBounds(StoredLayout::kListingLeft + shift, label->Top(), std::min(line.width, room), label->Height());
        label->SetHighlightLook(look);
    }
    const StoredLayout::Control &status = teaching ? kStatusLine : *StoredLayout::Find("Label1");
    form.Label1->SetBounds(status.left, status.top, status.width, status.height);
    const StoredLayout::Control &questions = teaching ? kQuestionPanel : StoredLayout::kQuestionPanel;
    form.Questions()->SetBounds(questions.left, questions.top, questions.width, questions.height);
    form.Variables()->SetVisible(teaching);
    // Before the first run the listing shows only in the teaching view; the grid shows once a run began.
    if (!form.StringGrid1->Visible())
        form.Panel2->SetVisible(teaching);
    form.Panel2->update();
}

} // namespace TeachingLayout
