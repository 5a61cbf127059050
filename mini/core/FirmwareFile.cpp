#include "mini/core/FirmwareFile.h"

namespace mini {

FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines, common::firmware::FirmwareRecords& records) {
  records.Clear();
  common::firmware::RecordLineReader reader(records);
  for (const QByteArray& line : lines)
    if (!reader.Add(line)) break;
  return common::firmware::JudgeRecords(reader, records, kFirmwareRecordCount);
}

FirmwareFileResult ReadFirmwareFile(const QString& path, common::firmware::FirmwareRecords& records) {
  return common::firmware::ReadFirmwareFileWith<FirmwareFileResult>(path, records, ReadFirmwareLines);
}

bool IsFirmwareFile(const QString& path) {
  return common::firmware::IsFirmwareFileWith<FirmwareFileResult>(path, ReadFirmwareLines);
}

}  // namespace mini
