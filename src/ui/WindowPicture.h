#pragma once

#include <QString>

class QWidget;

// A picture of the window's content as it is shown, at the zoom in use, for slides and worksheets.

class QImage;

// Writes the picture as PNG as every file of the program is written (SafeFile): only over a
// regular file or nothing, into a temporary file that takes the name once complete. Raises
// Exception with a message that names the file and the reason.
void SavePicture(const QImage &picture, const QString &fileName);

// Takes the picture of the window as it is shown now, then asks for a file with the save dialog,
// at the window's zoom, in the folder used last (SaveFolder), and saves the picture there; a cancelled dialog writes
// nothing.
void SaveWindowPictureAs(QWidget &window);
