#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Says a sentence to a screen reader without taking the focus: an accessible notification whose
// name is the sentence, shown anew for each one. Qt's AT-SPI bridge sends the showing as
// object:state-changed:showing of a notification, which Orca speaks; a changed name alone is read
// only from the control with the focus. It takes no room on screen.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *parent);

    void Say(const QString &text);
    // The last sentence said.
    QString Said() const { return accessibleName(); }
    // Told each sentence as it is said, as the bridge tells a screen reader.
    std::function<void(const QString &)> OnSay;
};
