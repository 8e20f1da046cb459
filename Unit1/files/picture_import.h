// A printed puzzle read from a picture: a picture file (chosen, opened,
// dropped) or an image on the clipboard goes through the picture reader,
// replaces the position as an opened puzzle does, and is checked before it
// is trusted, with the places read doubtfully circled.
#pragma once

#include <QString>

class QByteArray;
class QImage;

namespace unit1 {

class TForm1;

// "Foto inlezen...": a file dialog for pictures, then the chosen picture is
// read. A cancel changes nothing.
void readPictureCommand(TForm1& form);

// True when `path` names a picture of a kind the reader takes by its
// suffix or by its first bytes. Only regular files have their bytes read.
bool isPictureFile(const QString& path);

// Reads the picture at `path` and puts the puzzle found in place of the
// position. A file that is no picture, is damaged, holds no grid or a
// puzzle the window cannot take changes nothing, asks nothing and names the
// reason on the message line; false then, and when the user cancelled the
// save question. `asked`: the user already agreed that unsaved changes may
// go.
bool openPictureFile(TForm1& form, const QString& path, bool asked = false);

// As openPictureFile, for an image this program put on the clipboard or
// dragged, already decoded.
bool openPictureImage(TForm1& form, const QImage& image);
// As openPictureFile, for the encoded picture another program put on the
// clipboard or dragged: told by its bytes, never decoded unless of a kind
// the reader takes.
bool openPictureBytes(TForm1& form, const QByteArray& bytes);

// The filter of the dialogs for pictures: the kinds the reader takes, as
// "*.png *.jpg ...".
QString pictureNameFilter();

}  // namespace unit1
