#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Answers every modal message box that opens while it lives by pressing its OK button, and keeps
// what each box showed. It polls in real time, since a box runs its own event loop.
class ModalAnswerer : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        Qt::WindowModality modality;
        QStringList buttons;
        bool mainFormVisible; // the window stays shown behind the box
    };

    ModalAnswerer();

    const std::vector<Box> &Boxes() const { return boxes_; }

    // Runs while a box is shown, before it is answered.
    std::function<void()> WhileShown;

private:
    void Answer();

    QTimer poll_;
    std::vector<Box> boxes_;
};
