// The message-line texts of the file commands, shared by the window and the
// command-line tool so both say the same words.
#include <cerrno>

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

std::string_view writeFailureWords(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "schijf vol";
        case EROFS: return "alleen-lezen";
        case EACCES:
        case EPERM: return "geen toegang";
        case ENOENT:
        case ENOTDIR: return "map bestaat niet";
        case EISDIR: return "is een map";
        case writeNotAFile: return "geen gewoon bestand";
        case EFBIG: return "bestand te groot";
        case ENAMETOOLONG: return "naam te lang";
        default: return "fout van het bestandssysteem";
    }
}

std::string writeFailureMessage(int error) {
    return std::string(saveMessage(saveWriteError)) + ": " + std::string(writeFailureWords(error));
}

}  // namespace io_unit
