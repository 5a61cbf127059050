#pragma once
// The .bin firmware file of the ECU: a text of hexadecimal digits. The
// first line of at least 36 characters carries the header ("3000", four
// fields passed over, the three erase parameters, "3FFF") followed by
// record 0; every later line holds the next 64-byte record as 128 digits.
// A file is taken only when its header is complete and it supplies every
// record the update sends.
#include <QByteArray>
#include <QList>
#include <QString>

#include "common/firmware/FirmwareRecords.h"
#include "v9/core/BootloaderProtocol.h"

namespace v9 {

// The records the update sends.
constexpr int kFirmwareRecordCount = 4778;

struct FirmwareFileResult : common::firmware::FileResult {
  EraseParameters erase;
};

// The lines of a firmware file into `records`, which are cleared first,
// and again when the file is refused.
FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines,
                                     common::firmware::FirmwareRecords& records);
// The same from a file; CannotOpen (with `records` untouched) when it
// does not open.
FirmwareFileResult ReadFirmwareFile(const QString& path, common::firmware::FirmwareRecords& records);
// Whether the file at `path` is a complete firmware file of the program.
bool IsFirmwareFile(const QString& path);

// The text of the box that refuses a file.
QString FirmwareFileProblemText(const FirmwareFileResult& result);

}  // namespace v9
