/*
 * Fills firmware records from a file's lines and judges the outcome against the expected record
 * count.
 */
#include "mini/live/FirmwareFile.h"

namespace mini {

FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines, firmware::FirmwareRecords& records) {
  records.Clear();
  firmware::RecordLineReader reader(records);
  // Reading ends at the first line the reader turns down; JudgeRecords still runs on what was
  // gathered.
  for (const QByteArray& line : lines)
    if (!reader.Add(line)) break;
  return firmware::JudgeRecords(reader, records, kFirmwareRecordCount);
}

FirmwareFileResult ReadFirmwareFile(const QString& path, firmware::FirmwareRecords& records) {
  return firmware::ReadFirmwareFileWith<FirmwareFileResult>(path, records, ReadFirmwareLines);
}

}  // namespace mini
