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
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::ApplicationModal;
        QStringList buttons{QStringLiteral("OK")};
        Qt::TextFormat textFormat = Qt::PlainText;
        bool mainFormVisible = true; // the window stays shown behind the box; not compared

        bool operator==(const Box &other) const;
    };

    // The application's error box with this message: its title, the error icon, one OK button.
    static Box ErrorBox(const QString &text);
    // A box of the program's own: no icon, one OK button.
    static Box PlainBox(const QString &title, const QString &text);

    ModalAnswerer();

    const std::vector<Box> &Boxes() const { return boxes_; }

    // Runs while a box is shown, before it is answered.
    std::function<void()> WhileShown;

private:
    void Answer();

    QTimer poll_;
    std::vector<Box> boxes_;
};

// Lets QCOMPARE show a box that differs.
char *toString(const ModalAnswerer::Box &box);
