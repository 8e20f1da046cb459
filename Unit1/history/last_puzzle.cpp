// Keeping the last puzzle in the settings and opening it again.
#include "Unit1/history/last_puzzle.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "io_unit/io_unit.h"
#include "platform/restore_question.h"
#include "platform/settings.h"
#include "translations/texts.h"

#include <QAction>
#include <QSettings>

#include <span>

namespace unit1 {

namespace {

// The record is the position as shown. The saved record exists beside it only when the puzzle had
// unsaved changes, so its presence alone tells offerLastPuzzle that there were any.
const QString recordKey = QStringLiteral("vorigePuzzel/record");
const QString savedRecordKey = QStringLiteral("vorigePuzzel/opgeslagen");
const QString captionKey = QStringLiteral("vorigePuzzel/titel");
const QString openNameKey = QStringLiteral("vorigePuzzel/openen");
const QString saveNameKey = QStringLiteral("vorigePuzzel/opslaan");
const QString ownFileKey = QStringLiteral("vorigePuzzel/bestand");
const QString alwaysKey = QStringLiteral("vorigePuzzel/altijdOpenen");
const QString captionStart = QStringLiteral("brokkel-helper:");

// True when some cell holds a digit or a wall besides the frame: a bare
// board is not worth offering.
bool holdsSomething(const game_unit::Board& b)
{
    // An empty board of the same size with only its frame serves as the measure: a cell whose
    // walls differ from it has a wall that was drawn.
    game_unit::Board bare;
    bare.gridWidth = b.gridWidth;
    bare.gridHeight = b.gridHeight;
    game_unit::setOuterWalls(bare);
    for (int c = 1; c <= game_unit::cellCount(b); ++c)
        if (b.cells[c].digit != 0 || b.cells[c].walls != bare.cells[c].walls)
            return true;
    return false;
}

// The bytes of a puzzle file in base64, so that they can stand in the settings as text. readRecord
// undoes both steps and decodes as the current kind, so the two must change together.
QByteArray recordOf(const puzzle_core::Position& p)
{
    const auto record = io_unit::encodeBoard(p.board, p.mode);
    return QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size())).toBase64();
}

// The settings file is outside input too: a record goes through the same
// checks as a puzzle file. False when it does not read.
bool readRecord(const QVariant& kept, io_unit::TPuzzle& puzzle)
{
    // Decoding base64 skips characters that do not belong to it instead of failing, so damage
    // shows up only when decodeRecord refuses the bytes.
    const QByteArray record = QByteArray::fromBase64(kept.toByteArray());
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(record.constData()), std::size_t(record.size()));
    return io_unit::decodeRecord(io_unit::TFileKind::current, bytes, puzzle) == io_unit::openOk;
}

// Drops all that describes the puzzle but keeps alwaysKey, which is the user's standing choice and
// outlives any one puzzle.
void forget(QSettings& settings)
{
    for (const QString& key : {recordKey, savedRecordKey, captionKey, openNameKey, saveNameKey, ownFileKey})
        settings.remove(key);
}

void showAlways(TForm1& form, bool always)
{
    if (QAction* action = commandAction(form.state, "restoreAlwaysAction"))
        action->setChecked(always);
}

}  // namespace

void rememberLastPuzzle(TForm1& form)
{
    const puzzle_core::Position shown = form.state.puzzle.position();
    const auto settings = platform::openSettings();
    // A bare board also wipes what an earlier session kept, so the next start does not offer a
    // puzzle older than the last one shown.
    if (!holdsSomething(shown.board)) {
        forget(*settings);
        return;
    }
    settings->setValue(recordKey, recordOf(shown));
    // A saved record left from an earlier session has to go when nothing is unsaved, or the next
    // start would take this puzzle for a changed one.
    if (hasUnsavedChanges(form))
        settings->setValue(savedRecordKey, recordOf(form.state.puzzle.history.saved()));
    else
        settings->remove(savedRecordKey);
    settings->setValue(captionKey, puzzle_core::captionOf(shown.document));
    settings->setValue(openNameKey, form.OpenDialog1.fileName);
    settings->setValue(saveNameKey, form.SaveDialog1.fileName);
    settings->setValue(ownFileKey, shown.document.file);
}

// Nothing changes before both kept records have read.
void offerLastPuzzle(TForm1& form)
{
    const auto settings = platform::openSettings();
    if (!settings->contains(recordKey))
        return;
    io_unit::TPuzzle puzzle;
    io_unit::TPuzzle saved;
    const bool changed = settings->contains(savedRecordKey);
    // Either record failing drops both, since a changed puzzle without its saved position could
    // not be restored as it was.
    if (!readRecord(settings->value(recordKey), puzzle)
        || (changed && !readRecord(settings->value(savedRecordKey), saved))) {
        forget(*settings);
        setMsg(form, Texts::tr("de puzzel van de vorige keer is onleesbaar en vergeten"));
        return;
    }
    // The title "brokkel-helper:abc" gives the name "abc"; a title without the colon part gives an
    // empty name.
    const QString caption = settings->value(captionKey).toString();
    const QString name = caption.startsWith(captionStart) ? caption.mid(captionStart.size()) : QString();
    if (!settings->value(alwaysKey, false).toBool()) {
        // A refusal returns before the always choice is looked at and leaves the records in place,
        // so that choice is stored only together with opening.
        const platform::RestoreAnswer answer = form.seams.restoreQuestion(&form, name);
        if (!answer.open)
            return;
        if (answer.always) {
            settings->setValue(alwaysKey, true);
            showAlways(form, true);
        }
    }
    form.OpenDialog1.fileName = settings->value(openNameKey).toString();
    form.SaveDialog1.fileName = settings->value(saveNameKey).toString();
    const puzzle_core::Document document{name, settings->value(ownFileKey).toString()};
    IncomingPuzzle incoming;
    incoming.arrival = arrivalOf(form.state.puzzle.board, puzzle, document);
    // The restore question or the standing choice has already settled this, so no save question
    // follows.
    incoming.asked = true;
    replacePosition(form, incoming);
    // The board now shows the changed position; making the older record the saved one in the
    // history brings back the unsaved state. Both records pass through arrivalOf with the same
    // document, so the two positions differ only where the records do.
    if (changed) {
        const puzzle_core::Arrival onDisc = arrivalOf(form.state.puzzle.board, saved, document);
        puzzle_core::Position savedPosition;
        savedPosition.board = onDisc.board;
        savedPosition.mode = onDisc.mode;
        savedPosition.document = document;
        showChanges(form, puzzle_core::markSaved(form.state.puzzle, std::move(savedPosition)));
        showChangedState(form);
    }
}

void toggleAlwaysRestore(TForm1& form)
{
    const auto settings = platform::openSettings();
    // The setting decides and the action's check mark follows it, so the two agree even if the
    // mark had been changed by other means. An absent setting counts as off, so the first toggle
    // turns it on.
    const bool always = !settings->value(alwaysKey, false).toBool();
    settings->setValue(alwaysKey, always);
    showAlways(form, always);
}

// The action must exist by now: showAlways passes over a missing one silently, and the kept choice
// would then not show.
void installLastPuzzle(TForm1& form)
{
    showAlways(form, platform::openSettings()->value(alwaysKey, false).toBool());
}

}  // namespace unit1
