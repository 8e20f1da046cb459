// A printed puzzle read from a picture: a picture file (chosen, opened,
// dropped) or an image on the clipboard goes through the picture reader,
// replaces the position as an opened puzzle does, and is checked before it
// is trusted, with the places read doubtfully circled.
#pragma once

#include <QString>

class QImage;

namespace unit1 {

class TForm1;

// "Foto inlezen...": a file dialog for pictures, then the chosen picture is
// read. A cancel changes nothing.
void readPictureCommand(TForm1& form);

// True when `path` names a picture by its suffix (one of the formats Qt's
// image readers support) or by its first bytes. Only for regular files: the
// bytes are read.
bool isPictureFile(const QString& path);

// Reads the picture at `path` and puts the puzzle found in place of the
// position. A file that is no picture, is damaged, holds no grid or a
// puzzle the window cannot take changes nothing, asks nothing and names the
// reason on the message line; false then, and when the user cancelled the
// save question. `asked`: the user already agreed that unsaved changes may
// go.
bool openPictureFile(TForm1& form, const QString& path, bool asked = false);

// As openPictureFile, for an image taken from the clipboard.
bool openPictureImage(TForm1& form, const QImage& image);

// The filter of the dialogs for pictures: every format Qt's image readers
// support, as "*.png *.jpg ...".
QString pictureNameFilter();

}  // namespace unit1
