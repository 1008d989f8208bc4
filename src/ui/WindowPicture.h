#pragma once

#include <QString>

class QWidget;

// A picture of the window's content as it is shown, at the zoom in use, for slides and worksheets.

class QImage;

// Writes the picture as PNG into a temporary file beside fileName, which takes the name only once
// it is complete. Raises Exception with a message that names the file and the system's reason.
void SavePicture(const QImage &picture, const QString &fileName);

// Takes the picture of the window as it is shown now, then asks for a file with the save dialog,
// at the window's zoom, and saves the picture there.
void SaveWindowPictureAs(QWidget &window);
