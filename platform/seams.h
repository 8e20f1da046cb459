// The ways a window reaches past itself: the dialogs and questions it asks
// the user, the browser, the screen reader and the screen's free area. A
// window is given them as one value and keeps its own, so a test answers
// for its window alone and no window's answers reach another.
#pragma once

#include "platform/announce.h"
#include "platform/booklet_dialog.h"
#include "platform/command_dialogs.h"
#include "platform/dialogs.h"
#include "platform/restore_question.h"
#include "platform/shell.h"
#include "platform/view_scale.h"

namespace platform {

// Each defaults to the system's own; every one must hold a function.
struct Seams {
    FileChooser fileChooser = systemFileChooser;
    SaveQuestion saveQuestion = systemSaveQuestion;
    ReplaceQuestion replaceQuestion = systemReplaceQuestion;
    RestoreQuestion restoreQuestion = systemRestoreQuestion;
    NewPuzzleAsker newPuzzleAsker = systemNewPuzzleAsker;
    ExportAsker exportAsker = systemExportAsker;
    PrintAsker printAsker = systemPrintAsker;
    BookletAsker bookletAsker = systemBookletAsker;
    BookletPrinterAsker bookletPrinterAsker = systemBookletPrinterAsker;
    UrlOpener urlOpener = systemUrlOpener;
    Announcer announcer = systemAnnouncer;
    ScreenArea screenArea = systemScreenArea;
};

}  // namespace platform
