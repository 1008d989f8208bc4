#include "GridFollower.h"

#include "StringGrid.h"
#include "TeachingPalette.h"

#include <QScrollBar>

GridFollower::GridFollower(TStringGrid &grid) : QObject(&grid), grid_(grid)
{
    // The scroll bar's actions are the user's (its arrows, pages, handle and the mouse wheel); its
    // value also moves when rows come and go, which says nothing of where the user wants to be.
    QScrollBar *bar = grid.verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { userAction_ = true; });
    connect(bar, &QAbstractSlider::valueChanged, this, [this] {
        if (userAction_)
            UserScrolled();
    });
}

void GridFollower::UserScrolled()
{
    userAction_ = false;
    if (active_ && row_ >= 0)
        following_ = grid_.RowInView(row_);
}

void GridFollower::Follow()
{
    active_ = true;
    userAction_ = false;
    // Until a run's first row comes, the titles are the grid's only row and not yet fixed above it
    // (a number-field error, nothing to do): no row belongs to the step shown.
    const int row = grid_.ShownRowCount() - 1;
    row_ = grid_.FixedRows() > 0 && row >= grid_.FixedRows() ? row : -1;
    if (grid_.MarkedRow() != row_)
        grid_.SetMarkedRow(row_, TeachingPalette::ToQColor(TeachingPalette::kChangedBackground));
    if (following_ && row_ >= 0 && !grid_.RowInView(row_))
        grid_.ScrollToRow(row_);
}

void GridFollower::Restart()
{
    following_ = true;
}

void GridFollower::Stop()
{
    active_ = false;
    row_ = -1;
    grid_.SetMarkedRow(-1);
}
