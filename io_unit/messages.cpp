// The message-line texts of the file commands, shared by the window and the
// command-line tool so both say the same words.
#include "io_unit/io_unit.h"

namespace io_unit {

std::string_view saveMessage(byte status) {
    switch (status) {
        case saveOk: return "puzzle opgeslagen";
        case saveCancelled: return "puzzel niet opgeslagen";
        case saveWriteError: return "schrijffout";
        default: return "";
    }
}

std::string_view openMessage(byte status) {
    switch (status) {
        case openNotFound: return "file niet gevonden";
        case openBadName: return "foute filename";
        case openReadError: return "leesfout";
        case openBadId: return "foute file ID";
        case openDamaged: return "beschadigde file";
        default: return "";
    }
}

}  // namespace io_unit
