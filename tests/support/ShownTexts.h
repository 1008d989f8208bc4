#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// A text a person reads, and where: "Label2 text", "Button3 tooltip", "KeyHelp text".
struct ShownText {
    QString where;
    QString text;
};

// Every text a window shows to a person or a screen reader: its caption, each control's text,
// tooltip and names for assistive tools, the texts of its actions and of an item view's visible
// header; rich text paragraph by paragraph and cell by cell. What the person typed (a line edit's
// text) is not among them.
std::vector<ShownText> ShownTexts(const QWidget *window);

// The labels and buttons whose text is cut off at the window's present size: the text, as drawn,
// is wider than the control, or the control reaches past its parent's edge.
QStringList CutOffTexts(const QWidget *window);
