#pragma once

#include "Lesson.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// A lesson saved as a web page: the program's web page, installed with it, with the lesson written
// into the page's lesson block. The page reads the block with the same reader as a lesson file and
// starts as the lesson says, so a teacher prepares a lesson in the window and hands out one file.
namespace LessonPage {

// The page the program was installed with: the one CIFRY_WEB_PAGE names (the build's, for `make
// run` and the tests), else share/cifry/cifry.html beside the program or in the system's data
// folders; nothing when there is none.
std::optional<QString> InstalledPage();

// The page with the lesson in its lesson block; nothing when the page has no such block.
std::optional<QByteArray> WithLesson(const QByteArray &page, const Lesson &lesson);

// Writes the lesson page as every file of the program is written (SafeFile). Raises Exception
// with a message that names the file and the reason, or says the page is not installed.
void Write(const Lesson &lesson, const QString &fileName);

// Asks for the page's name with the save dialog, at the window's zoom; nothing when cancelled.
// Raises Exception, and asks nothing, when no page is installed.
std::optional<QString> AskToSave(QWidget &window);

} // namespace LessonPage
