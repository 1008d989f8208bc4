#pragma once

#include <QColor>
#include <QFont>

enum TColor {
    clBtnFace, // the system's colour for the face of buttons and dialogs
    clRed,     // pure red
};

QColor ToQColor(TColor color);

// The substitute for the design font; sizes are pixel heights at 96 dpi.
QFont DesignFont(int pixelHeight, bool bold = false);
