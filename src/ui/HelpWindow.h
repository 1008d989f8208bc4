#pragma once

#include <QDialog>

class QPushButton;
class QScreen;
class QTextBrowser;

// The list of keys (F1): not modal, its text in a pane that scrolls where the screen is too low for
// all of it (a 1280 x 720 projector), with OK below it; Escape or OK closes it.
class HelpWindow : public QDialog
{
public:
    HelpWindow(QWidget *window, const QString &html);

    // Sized to its text at the font it has now: a comfortable line's width, and as tall as the text
    // up to the screen's available height, where the pane scrolls instead.
    void FitTo(const QScreen &screen);

    QTextBrowser *Text;
    QPushButton *OkButton;
};
