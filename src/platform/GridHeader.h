#pragma once

#include <QHeaderView>

// The grid's fixed row. Its height is set by the grid, yet the table asks for its size hint every
// time a row is added, and the header works that out anew from every section's text: at full speed
// that cost more than the rest of a step. With a fixed height the answer is known without them.
class GridHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override;
};
