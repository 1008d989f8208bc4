#pragma once

class QWidget;

// Boxes and tooltips at the zoom of the window they belong to, so that a class that reads the
// window at 200 % can read them too.
namespace DialogZoom {

// Gives dialog the zoom of window: its font, and the sizes the style decides; once shown, the
// dialog is kept inside the available area of window's screen. Call it before the dialog shows.
void Apply(QWidget &dialog, const QWidget *window);

// Tooltips at percent of their usual font.
void ScaleToolTips(int percent);

} // namespace DialogZoom
