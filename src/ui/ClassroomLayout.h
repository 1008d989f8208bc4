#pragma once

#include <QRect>
#include <QSize>

class TForm1;

// The teaching view in full screen, laid out for the screen's shape instead of the stored layout
// scaled: the listing, the narrator, the variables, the grid, the list, the question panel with its
// score and the controls share the whole screen, in text sizes read from the back of a classroom.
//
// The rule: the large text (listing, narrator, question) is a 27th of the screen's height, but at
// most a 36th of its width (40 px on 1080 lines, 28 px on 768); the small text (variables, grid,
// list, score) four fifths of it. The window is shown at the zoom that draws the listing in the
// large text; the listing sits top left, the controls, the variables and the list in a column
// right of it, the narrator over the question panel and the grid in a band below it. Every
// rectangle is in the screen's pixels.
namespace ClassroomLayout {

struct Plan {
    int large = 0;                // pixel height of the listing's, the narrator's and the question's text
    int small = 0;                // of the variables', the grid's, the list's and the score's
    int zoom = 0;                 // the window's zoom, in percent: the listing's 16 px shown at large
    int controlsZoom = 0;         // the controls' panel's own, smaller zoom
    bool variablesBeside = false; // the variables right of the controls, else below them
    QRect listing, controls, variables, list, narrator, questions, grid;
};

Plan ForScreen(const QSize &screen);

// The stored font height that the plan's zoom shows at least pixels high.
int StoredFont(int pixels, int zoom);

// Lays the window out as planned: the form is shown at plan.zoom already.
void Apply(TForm1 &form, const Plan &plan);
// Every control the plan moved back to the stored layout (classic or teaching), at the stored
// sizes: the form's zoom is applied after this.
void Restore(TForm1 &form);

} // namespace ClassroomLayout
