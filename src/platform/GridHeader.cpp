/*
 * Takes equal minimum and maximum heights as the sign of a fixed height.
 */
#include "GridHeader.h"

QSize GridHeader::sizeHint() const
{
    if (minimumHeight() != maximumHeight())
        return QHeaderView::sizeHint();
    return {length(), maximumHeight()};
}
