/*
 * Maps the colour names to Qt colours, taking the button face from the application's palette at
 * each call, and builds the design font's substitute.
 */
#include "Graphics.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor color)
{
    switch (color) {
    case clRed:
        return QColor(255, 0, 0);
    case clBtnFace:
        break;
    }
    return QApplication::palette().color(QPalette::Button);
}

QFont DesignFont(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
