#pragma once

#include <QString>

#include <functional>

// The folder the file dialogs (the CSV, the window's picture, the lesson and its web page) open in:
// the one a file was saved in or opened from last. Kept between starts by whoever sets OnRemember
// (the settings); a remembered folder that is gone, or none, gives way to the current folder, where
// the dialogs opened before.
namespace SaveFolder {

// The folder a file dialog opens in now.
QString Current();
// The file name given in the folder a file dialog opens in.
QString PathOf(const QString &fileName);
// The folder remembered from an earlier start; empty: none.
void Restore(const QString &folder);
// A file was chosen in a file dialog: its folder is where the next one opens, and is remembered.
void Chosen(const QString &fileName);
// Told the folder each time it changes.
extern std::function<void(const QString &folder)> OnRemember;

} // namespace SaveFolder
