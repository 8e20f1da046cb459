// Shared by the record code and the file code: the step from raw bytes to checked puzzle. Not part of the public interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "io_unit/io_unit.h"

namespace io_unit::detail {

// Bytes in one record of the kind (current or older); 0 for none.
std::size_t recordBytes(TFileKind kind);

// One whole record of `kind` taken from little-endian bytes: a current one
// into fileRec, an older one into oldRec and then into fileRec words
// 0..151 (words 152..226 zero). `bytes` holds recordBytes(kind) bytes.
void takeRecord(TFileKind kind, const std::uint8_t* bytes, TFileRecords& records);

// fileRec checked against the ID of `kind` and the model's limits, into
// `puzzle`: openOk, openBadId or openDamaged. A current name takes the
// large record as well.
byte checkRecord(TFileKind kind, const TFileRecords& records, TPuzzle& puzzle);
// The same for the design's records alone, as a reader that knows only
// them checks: the large record has an ID it refuses.
byte checkDesignRecord(TFileKind kind, const TFileRecords& records, TPuzzle& puzzle);

}  // namespace io_unit::detail
