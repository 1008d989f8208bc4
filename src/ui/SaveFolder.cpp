/*
 * Holds one folder path in memory, answers with it while that folder still exists on disk, and
 * reports a newly chosen one through OnRemember.
 */
#include "SaveFolder.h"

#include <QDir>
#include <QFileInfo>

namespace SaveFolder {

std::function<void(const QString &folder)> OnRemember;

namespace {

QString remembered;

} // namespace

QString Current()
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QDir::currentPath();
}

QString PathOf(const QString &fileName)
{
    return QDir(Current()).filePath(fileName);
}

void Restore(const QString &folder)
{
    remembered = folder;
}

void Chosen(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    // Another file in the same folder ends here, without a call to OnRemember.
    if (folder == remembered)
        return;
    remembered = folder;
    if (OnRemember)
        OnRemember(folder);
}

} // namespace SaveFolder
