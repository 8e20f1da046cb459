// Reading a puzzle from a picture into the window: the picture's file or
// image, the reader's findings made fit for the board, the replacement and
// the message that says what was read and how far to trust it.
#include "Unit1/files/picture_import.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/files/picture_compare.h"
#include "Unit1/files/text_form.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/solution_report.h"
#include "Unit1/window_state.h"
#include "picture_file/picture_file.h"
#include "picture_file/read_loaded.h"
#include "picture_reader/picture_reader.h"
#include "puzzle_files/puzzle_files.h"
#include "puzzle_core/findings.h"
#include "puzzle_core/known_solution.h"
#include "solver/model_load.h"
#include "translations/texts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace unit1 {

namespace {

// What the reader found, fit for the board, or why it is not taken.
struct TakenReading {
    picture_reader::FittedReading fitted;
    QString refusal;  // Dutch; empty when the puzzle is taken
};

// What the message reports once the puzzle is on the board.
struct ReadSummary {
    int rows = 0;
    int cols = 0;
    int groups = 0;
    int givens = 0;
    std::vector<int> leftOut;    // cells (indices), circled
    std::vector<int> doubtful;   // cells (indices) beside doubtful places, circled
};

// The givens left out are circled. Groups the board cannot hold refuse the
// picture.
TakenReading takeReading(const picture_reader::Reading& reading)
{
    TakenReading taken;
    if (!reading.found) {
        taken.refusal = Texts::tr("foto niet gelezen: %1").arg(translated(reading.message.c_str()));
        return taken;
    }
    taken.fitted = picture_reader::fitReading(reading);
    if (const solver::ModelProblem problem = solver::loadProblem(taken.fitted.puzzle, game_unit::largeGroups); !problem.fits())
        taken.refusal = Texts::tr("foto niet overgenomen: %1").arg(translated(problem.why));
    return taken;
}

// A doubtful wall is shown on the cell left of or above it.
ReadSummary summarize(const picture_reader::Reading& reading, const TakenReading& taken)
{
    const solver::Puzzle& p = taken.fitted.puzzle;
    ReadSummary summary{p.rows, p.cols, 0, 0, taken.fitted.leftOut, {}};
    summary.groups = static_cast<int>(std::set<int>(p.regions.begin(), p.regions.end()).size());
    summary.givens = static_cast<int>(std::count_if(p.givens.begin(), p.givens.end(), [](auto d) { return d != 0; }));
    std::set<int> seen(taken.fitted.leftOut.begin(), taken.fitted.leftOut.end());
    for (const picture_reader::Doubt& d : picture_reader::doubts(reading))
        if (const int cell = d.row * p.cols + d.col; seen.insert(cell).second)
            summary.doubtful.push_back(cell);
    return summary;
}


// The check of "zoek..", then the search for suspect givens: their finding
// (with its circles), else how many solutions there are.
QString checkedOutcome(TForm1& form)
{
    if (!checkAndReport(form) || !givensSolvable(form))
        return form.state.puzzle.message.trimmed();
    switch (solutionCount(form.state.puzzle.knownSolution, form.state.puzzle.board)) {
    case puzzle_core::SolutionCount::unique:
        return Texts::tr("één oplossing");
    case puzzle_core::SolutionCount::several:
        return Texts::tr("meer dan één oplossing");
    default:
        return Texts::tr("aantal oplossingen niet bepaald");
    }
}

// Runs on the new board in digits mode, which the puzzle keeps whatever the
// check finds, so that misread digits can be put right at once. Other grids
// on the picture are named last.
void reportReading(TForm1& form, const ReadSummary& s, std::size_t otherGrids)
{
    const QString groups = translatedCount(static_cast<unsigned long long>(s.groups), QT_TRANSLATE_NOOP("brokkel", "groep"),
                                           QT_TRANSLATE_NOOP("brokkel", "groepen"));
    const QString givens = translatedCount(static_cast<unsigned long long>(s.givens), QT_TRANSLATE_NOOP("brokkel", "cijfer"),
                                           QT_TRANSLATE_NOOP("brokkel", "cijfers"));
    QString message = Texts::tr("foto gelezen: %1 × %2, %3, %4, %5")
                          .arg(QString::number(s.cols), QString::number(s.rows), groups, givens, checkedOutcome(form));
    std::vector<byte> circled;
    for (const int cell : s.leftOut)
        circled.push_back(static_cast<byte>(cell + 1));
    for (const int cell : s.doubtful)
        circled.push_back(static_cast<byte>(cell + 1));
    circleCells(form, circled);
    if (!s.leftOut.empty())
        message += Texts::tr("; cijfer weggelaten: %1").arg(puzzle_core::placeNames(s.leftOut, s.cols));
    if (!s.doubtful.empty())
        message += Texts::tr("; twijfel: %1").arg(puzzle_core::placeNames(s.doubtful, s.cols));
    if (otherGrids == 1)
        message += Texts::tr("; nog 1 rooster op de foto: klik erop in het fotovenster");
    else if (otherGrids > 1)
        message += Texts::tr("; nog %1 roosters op de foto: klik op het goede in het fotovenster").arg(otherGrids);
    setMsg(form, message);
}

// The outline of each grid, in picture pixels.
std::vector<QPolygonF> outlines(const ReadGrids& read)
{
    std::vector<QPolygonF> all;
    for (const picture_reader::Reading& grid : read.grids) {
        QPolygonF outline;
        for (const picture_reader::Point& corner : grid.corners)
            outline << QPointF(corner.x, corner.y);
        all.push_back(outline);
    }
    return all;
}

// The photo window shows `read` with its grid `shown` in red; a click in a
// grid takes it.
void showGrids(TForm1& form, const ReadGrids& read)
{
    showReadPicture(form, read.picture, outlines(read), read.shown,
                    [&form](std::size_t picked) { takeOtherGrid(form, picked); });
}

// Puts grid `index` of `read` in place of the position, as one change, and
// shows the picture with it; `read` becomes the window's grids. A grid the
// board cannot take names why and changes nothing.
bool takeGrid(TForm1& form, const std::shared_ptr<ReadGrids>& read, std::size_t index, bool asked)
{
    const picture_reader::Reading& reading = read->grids[index];
    const TakenReading taken = takeReading(reading);
    if (!taken.refusal.isEmpty()) {
        setMsg(form, taken.refusal);
        return false;
    }
    IncomingPuzzle incoming = arrivingPuzzle(form, taken.fitted.puzzle, {}, asked);
    incoming.arrived = [summary = summarize(reading, taken), others = read->grids.size() - 1, &form] {
        reportReading(form, summary, others);
    };
    if (!read->note.empty())
        incoming.note = QStringLiteral("(") + translated(read->note) + u')';
    incoming.undoable = true;
    if (!replacePosition(form, incoming))
        return false;
    read->shown = index;
    read->gave.resize(read->grids.size());
    read->gave[index] = form.state.puzzle.position();
    form.state.readGrids = read;
    showGrids(form, *read);
    if (QAction* action = commandAction(form.state, "otherGridAction"))
        action->setEnabled(read->grids.size() > 1);
    return true;
}

// The grid of `read` whose position the board holds unchanged, if any.
std::optional<std::size_t> gridOnBoard(const TForm1& form, const ReadGrids& read)
{
    const puzzle_core::Position now = form.state.puzzle.position();
    for (std::size_t i = 0; i < read.gave.size(); ++i)
        if (read.gave[i] && puzzle_core::samePuzzle(now, *read.gave[i]))
            return i;
    return std::nullopt;
}

// Reads `loaded` and replaces the position by the grid the reader chose.
// With more than one grid the picture shows at once, so that another can
// be picked.
bool takePicture(TForm1& form, const picture_file::LoadedPicture& loaded, bool asked)
{
    auto read = std::make_shared<ReadGrids>();
    read->picture = loaded.colour.isNull() ? loaded.grey : loaded.colour;
    read->note = loaded.note;
    // A large photo takes a moment; the reader never throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    picture_reader::Reading reading = picture_file::readLoaded(loaded);
    QApplication::restoreOverrideCursor();
    std::vector<picture_reader::Reading> others = std::move(reading.alternatives);
    reading.alternatives.clear();
    read->grids.push_back(std::move(reading));
    std::move(others.begin(), others.end(), std::back_inserter(read->grids));
    if (!takeGrid(form, read, 0, asked))
        return false;
    if (read->grids.size() > 1 && !form.state.pictureView->isVisible())
        togglePictureView(form);
    return true;
}

}  // namespace

void takeOtherGrid(TForm1& form, std::size_t index)
{
    const std::shared_ptr<ReadGrids> read = form.state.readGrids;
    if (!read || index >= read->grids.size())
        return;
    const std::optional<std::size_t> onBoard = gridOnBoard(form, *read);
    if (onBoard != index)
        takeGrid(form, read, index, onBoard.has_value());
}

void showGridOnBoard(TForm1& form)
{
    const std::shared_ptr<ReadGrids> read = form.state.readGrids;
    if (!read)
        return;
    const std::optional<std::size_t> onBoard = gridOnBoard(form, *read);
    if (!onBoard || *onBoard == read->shown)
        return;
    read->shown = *onBoard;
    showGrids(form, *read);
}

void takeNextGrid(TForm1& form)
{
    if (const std::shared_ptr<ReadGrids> read = form.state.readGrids)
        takeOtherGrid(form, (gridOnBoard(form, *read).value_or(read->shown) + 1) % read->grids.size());
}

QString pictureNameFilter()
{
    QStringList patterns;
    for (const std::string& suffix : picture_file::pictureSuffixes())
        patterns << QStringLiteral("*.") + QString::fromStdString(suffix);
    return patterns.join(u' ');
}

// The suffix alone names an empty or cut-off picture, whose bytes do not.
bool isPictureFile(const QString& path)
{
    const std::string suffix = QFileInfo(path).suffix().toLower().toStdString();
    const auto& known = picture_file::pictureSuffixes();
    if (std::find(known.begin(), known.end(), suffix) != known.end())
        return true;
    std::string start;
    texts::MarkedText ignored;
    return puzzle_files::readStartOf(QFile::encodeName(path).toStdString(), 16, start, ignored)
           && picture_file::startsAsPicture(start);
}

// The loader names the file by its whole path, its message's first value;
// the message line by its name.
bool openPictureFile(TForm1& form, const QString& path, bool asked)
{
    picture_file::LoadedPicture loaded;
    texts::MarkedText error;
    const std::string encoded = QFile::encodeName(path).toStdString();
    if (!picture_file::loadPicture(encoded, loaded, error)) {
        if (!error.values.empty() && error.values.front() == encoded)
            error.values.front() = QFile::encodeName(QFileInfo(path).fileName()).toStdString();
        setMsg(form, Texts::tr("foto niet gelezen: %1").arg(translated(error)));
        return false;
    }
    return takePicture(form, loaded, asked);
}

bool openPictureBytes(TForm1& form, const QByteArray& bytes)
{
    picture_file::LoadedPicture loaded;
    texts::MarkedText error;
    if (!picture_file::decodePicture(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     Texts::tr("klembord").toStdString(), loaded, error)) {
        setMsg(form, Texts::tr("foto niet gelezen: %1").arg(translated(error)));
        return false;
    }
    return takePicture(form, loaded, false);
}

// A null image is what the clipboard gives for data it cannot decode.
bool openPictureImage(TForm1& form, const QImage& image)
{
    if (image.isNull()) {
        setMsg(form, Texts::tr("foto niet gelezen: de afbeelding op het klembord is leeg"));
        return false;
    }
    return takePicture(form, picture_file::greyPicture(image), false);
}

// Unsaved changes are asked about before the dialog opens, as the open
// button does. The dialog remembers the last picture chosen; a first one
// starts where the open dialog is.
void readPictureCommand(TForm1& form)
{
    if (!mayDiscardChanges(form))
        return;
    platform::FileDialog dialog{platform::FileDialogKind::open, &form, form.seams.fileChooser};
    dialog.fileName = form.state.lastPictureName;
    dialog.filter = Texts::tr("Afbeeldingen (%1);;Alle bestanden (*)").arg(pictureNameFilter());
    dialog.startNextTo(form.OpenDialog1);
    if (!dialog.execute())
        return;
    form.state.lastPictureName = dialog.fileName;
    openPictureFile(form, dialog.fileName, true);
}

}  // namespace unit1
