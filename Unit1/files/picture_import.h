// A printed puzzle read from a picture: a picture file (chosen, opened,
// dropped) or an image on the clipboard goes through the picture reader,
// replaces the position as an opened puzzle does, and is checked before it
// is trusted, with the places read doubtfully circled.
#pragma once

#include "picture_reader/picture_reader.h"
#include "puzzle_core/position.h"
#include "translations/marked_text.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QByteArray;

namespace unit1 {

class TForm1;

// Every grid found on the picture read last, the reader's choice first:
// a page may hold several, and the user may mean another one.
struct ReadGrids {
    QImage picture;  // in colour where the file kept it, else grey
    texts::MarkedText note;  // the loader's remark on the picture; may be empty
    std::vector<picture_reader::Reading> grids;
    std::size_t shown = 0;  // the grid taken last
    // The position each grid gave when it was taken, by index; while the
    // board holds one of them unchanged, another grid takes its place
    // without the save question.
    std::vector<std::optional<puzzle_core::Position>> gave;
};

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

// Takes grid `index` of the picture read last in place of the position,
// as one change undo takes back; the save question first unless the board
// holds a grid of that picture unchanged. Nothing when it holds grid
// `index` itself, or for an index beyond the grids.
void takeOtherGrid(TForm1& form, std::size_t index);
// After undo or redo: the photo window outlines in red the grid of the
// picture read last that the board now holds unchanged, if any.
void showGridOnBoard(TForm1& form);
// "Ander rooster van de foto": the grid after the one on the board (after
// the one taken last when the board has changed), round.
void takeNextGrid(TForm1& form);

// The filter of the dialogs for pictures: the kinds the reader takes, as
// "*.png *.jpg ...".
QString pictureNameFilter();

}  // namespace unit1
