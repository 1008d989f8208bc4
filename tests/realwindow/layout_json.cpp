// Prints the stored layout as JSON for the scripts that drive the real window, so that they find
// every control where the window puts it without a copy of the numbers: each control's rectangle
// relative to the window's client area, the listing's lines, and the window's texts.
#include "StoredLayout.h"

#include <cstdio>
#include <string_view>

namespace {

struct Rect {
    int left, top, width, height;
};

// A control's rectangle in the client area: its place plus the places of all its parents.
Rect InClientArea(const StoredLayout::Control &control)
{
    Rect rect{control.left, control.top, control.width, control.height};
    for (const StoredLayout::Control *parent = StoredLayout::Find(control.parent); parent;
         parent = StoredLayout::Find(parent->parent)) {
        rect.left += parent->left;
        rect.top += parent->top;
    }
    return rect;
}

} // namespace

// Usage: layout_json [OUTPUT]; without OUTPUT, standard output.
int main(int argc, char *argv[])
{
    using namespace StoredLayout;
    if (argc > 1 && !std::freopen(argv[1], "w", stdout)) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("{\n  \"caption\": \"%s\",\n  \"closingBoxCaption\": \"%s\",\n", kCaption, kClosingBoxCaption);
    std::printf("  \"client\": [%d, %d, %d, %d],\n", kLeft, kTop, kClientWidth, kClientHeight);
    std::printf("  \"listItemHeight\": %d,\n  \"controls\": {\n", kListItemHeight);
    for (std::size_t k = 0; k < kControls.size(); ++k) {
        const Rect rect = InClientArea(kControls[k]);
        std::printf("    \"%s\": [%d, %d, %d, %d]%s\n", kControls[k].name, rect.left, rect.top, rect.width, rect.height,
                    k + 1 < kControls.size() ? "," : "");
    }
    // Listing lines relative to Panel2, which holds them.
    std::printf("  },\n  \"listing\": [\n");
    for (std::size_t k = 0; k < kListing.size(); ++k) {
        std::printf("    {\"left\": %d, \"top\": %d, \"width\": %d, \"height\": %d, \"blanksAfter\": %d}%s\n", kListingLeft,
                    kListingTop + kListingPitch * int(k), kListing[k].width, kListingHeight, kListing[k].blanksAfter,
                    k + 1 < kListing.size() ? "," : "");
    }
    std::printf("  ]\n}\n");
    return 0;
}
