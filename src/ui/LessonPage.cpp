#include "LessonPage.h"

#include "CommandInfo.h"
#include "DialogZoom.h"
#include "GridCsv.h"
#include "SafeFile.h"
#include "SaveFolder.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace LessonPage {

namespace {

// The page's empty lesson block, as the page is built; the lesson goes between its tags.
constexpr char kBlockStart[] = "<script type=\"text/plain\" id=\"lesson\">";
constexpr char kBlockEnd[] = "</script>";
// Far more than the page's few hundred kilobytes: a larger file is not the page.
constexpr qint64 kLargestPage = 16 * 1024 * 1024;

QString NotInstalled()
{
    return QCoreApplication::translate("LessonPage", "webová stránka programu nie je nainštalovaná");
}

bool IsPage(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() <= kLargestPage;
}

} // namespace

std::optional<QString> InstalledPage()
{
    const QString named = qEnvironmentVariable("CIFRY_WEB_PAGE");
    if (!named.isEmpty())
        return IsPage(named) ? std::optional<QString>(named) : std::nullopt;
    const QString beside
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/cifry/cifry.html"));
    if (IsPage(beside))
        return QDir::cleanPath(beside);
    const QString found
        = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("cifry/cifry.html"));
    if (!found.isEmpty() && IsPage(found))
        return found;
    return std::nullopt;
}

std::optional<QByteArray> WithLesson(const QByteArray &page, const Lesson &lesson)
{
    const qsizetype start = page.indexOf(kBlockStart);
    if (start < 0)
        return std::nullopt;
    const qsizetype inside = start + qsizetype(sizeof kBlockStart - 1);
    const qsizetype end = page.indexOf(kBlockEnd, inside);
    if (end < 0)
        return std::nullopt;
    // A lesson's text has no "<" (its values are numbers, lines and names); were one there, it is
    // written so that it cannot end the block (and the page would refuse the lesson).
    QByteArray text = QByteArray::fromStdString(LessonText(lesson));
    text.replace('<', "\\u003c");
    QByteArray result = page;
    result.replace(inside, end - inside, text);
    return result;
}

void Write(const Lesson &lesson, const QString &fileName)
{
    const std::optional<QString> installed = InstalledPage();
    QByteArray page;
    if (installed) {
        QFile file(*installed);
        if (file.open(QIODevice::ReadOnly))
            page = file.read(kLargestPage + 1);
    }
    const std::optional<QByteArray> saved = page.isEmpty() ? std::nullopt : WithLesson(page, lesson);
    if (!saved) {
        throw NotSaved(fileName, NotInstalled());
    }
    SafeFile file(fileName);
    if (!file.Open() || !file.Write(saved->constData(), std::size_t(saved->size())) || !file.Commit())
        throw NotSaved(file);
}

std::optional<QString> AskToSave(QWidget &window)
{
    // Nothing to save into: said before a name is asked for.
    if (!InstalledPage()) {
        throw Exception(QCoreApplication::translate("LessonPage", "Lekciu nemožno uložiť ako webovú stránku: %1.")
                            .arg(NotInstalled()));
    }
    // The dialog is named as the command that opens it.
    QFileDialog dialog(&window,
                       QCoreApplication::translate("CommandTable", CommandInfo::Of(Command::SaveLessonPage).title),
                       SaveFolder::PathOf(QCoreApplication::translate("LessonPage", "lekcia.html")),
                       QCoreApplication::translate("LessonPage", "Webová stránka (*.html)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("html"));
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveFolder::Chosen(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

} // namespace LessonPage
