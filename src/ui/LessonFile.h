#pragma once

#include "Lesson.h"

#include <QString>

#include <optional>

class QWidget;

// A lesson file as the window reads it: only a regular file, opened without waiting (a pipe or a
// device at the name is refused, not waited on), and no more of it read than a lesson can be.
struct LessonFileReading {
    enum class Failure { None, System, NotRegular, Format };
    std::optional<Lesson> lesson; // nothing when refused
    Failure failure = Failure::None;
    int error = 0;      // the system's error number, for Failure::System
    LessonError format; // for Failure::Format: what is wrong, and on which line
};

LessonFileReading ReadLessonFile(const QString &fileName);
// Why the lesson was not opened, naming the file, and for a wrong text the line and what is wrong.
QString LessonNotOpened(const QString &fileName, const LessonFileReading &reading);

// Writes the lesson as every file of the program is written (SafeFile). Raises Exception with a
// message that names the file and the reason.
void WriteLessonFile(const Lesson &lesson, const QString &fileName);

// Asks for a lesson file with the open or the save dialog, at the window's zoom; nothing when the
// dialog is cancelled.
std::optional<QString> AskLessonToOpen(QWidget &window);
std::optional<QString> AskLessonToSave(QWidget &window);
