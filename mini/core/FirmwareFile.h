#pragma once
// The .bin firmware file of the ECU: line n holds record n as 128
// hexadecimal digits, with no header. The update sends records 0..4999,
// so a file is complete when it supplies every one of them.
#include <QByteArray>
#include <QList>
#include <QString>

#include "common/firmware/FirmwareRecords.h"

namespace mini {

constexpr int kFirmwareRecordCount = 5000;

using FirmwareFileResult = common::firmware::FileResult;

// The lines into `records`, which are cleared first. A file with too many
// records or a broken one is refused (Problem set, `records` cleared); a
// short one is read, with the first missing record noted.
FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines, common::firmware::FirmwareRecords& records);
// The same from a file; CannotOpen (with `records` untouched) when it does
// not open.
FirmwareFileResult ReadFirmwareFile(const QString& path, common::firmware::FirmwareRecords& records);
// Whether the file at `path` is a complete firmware file of the program.
bool IsFirmwareFile(const QString& path);

// The text of the box that refuses a file; without a problem, the one
// that asks for a file.
QString FirmwareFileProblemText(const FirmwareFileResult& result);

}  // namespace mini
