// The window's Ctrl+Shift+E without the window, for the web page's test to open what it writes:
// lesson_page_write LESSON OUT reads the lesson file as the window opens one and saves it as a web
// page into the page CIFRY_WEB_PAGE names, as the window saves one.
#include "LessonFile.h"
#include "LessonPage.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: lesson_page_write LESSON OUT\n";
        return 2;
    }
    const LessonFileReading reading = ReadLessonFile(arguments[1]);
    if (!reading.lesson) {
        QTextStream(stderr) << LessonNotOpened(arguments[1], reading) << '\n';
        return 1;
    }
    try {
        LessonPage::Write(*reading.lesson, arguments[2]);
    } catch (const Exception &error) {
        QTextStream(stderr) << error.Message() << '\n';
        return 1;
    }
    return 0;
}
