// The message-line texts of the file commands, shared by the window and the
// command-line tool so both say the same words; marked for the English
// translation, which the code that shows them applies.
#include <cerrno>

#include "io_unit/io_unit.h"
#include "translations/marker.h"

namespace io_unit {

// The Dutch text is also the key its translation is looked up by, so rewording one here means
// changing its entry in the translations too. The views point at string literals and stay valid
// for the whole run.
std::string_view saveMessage(byte status) {
    switch (status) {
        case saveOk: return QT_TRANSLATE_NOOP("brokkel", "puzzle opgeslagen");
        case saveCancelled: return QT_TRANSLATE_NOOP("brokkel", "puzzel niet opgeslagen");
        case saveWriteError: return QT_TRANSLATE_NOOP("brokkel", "schrijffout");
        default: return "";
    }
}

std::string_view openMessage(byte status) {
    switch (status) {
        case openNotFound: return QT_TRANSLATE_NOOP("brokkel", "file niet gevonden");
        case openBadName: return QT_TRANSLATE_NOOP("brokkel", "foute filename");
        case openReadError: return QT_TRANSLATE_NOOP("brokkel", "leesfout");
        case openBadId: return QT_TRANSLATE_NOOP("brokkel", "foute file ID");
        case openDamaged: return QT_TRANSLATE_NOOP("brokkel", "beschadigde file");
        // openOk has no case of its own and lands here with the unknown statuses.
        default: return "";
    }
}

std::string_view writeFailureWords(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return QT_TRANSLATE_NOOP("brokkel", "schijf vol");
        case EROFS: return QT_TRANSLATE_NOOP("brokkel", "alleen-lezen");
        case EACCES:
        case EPERM: return QT_TRANSLATE_NOOP("brokkel", "geen toegang");
        // A name not yet in use can be written, so ENOENT is taken to be about the folder on its
        // path.
        case ENOENT:
        case ENOTDIR: return QT_TRANSLATE_NOOP("brokkel", "map bestaat niet");
        case EISDIR: return QT_TRANSLATE_NOOP("brokkel", "is een map");
        case writeNotAFile: return QT_TRANSLATE_NOOP("brokkel", "geen gewoon bestand");
        case EFBIG: return QT_TRANSLATE_NOOP("brokkel", "bestand te groot");
        case ENAMETOOLONG: return QT_TRANSLATE_NOOP("brokkel", "naam te lang");
        // Error 0 would land here as well and read as a failure, so ask for words only after a
        // failed write.
        default: return QT_TRANSLATE_NOOP("brokkel", "fout van het bestandssysteem");
    }
}

// Untranslated, ENOSPC gives "schrijffout: schijf vol".
const char* const writeFailurePattern = QT_TRANSLATE_NOOP("brokkel", "schrijffout: %1");

}  // namespace io_unit
