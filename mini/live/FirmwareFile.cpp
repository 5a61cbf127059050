#include "mini/live/FirmwareFile.h"

namespace mini {

FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines, firmware::FirmwareRecords& records) {
  records.Clear();
  FirmwareFileResult result;
  firmware::RecordLineReader reader(records);
  for (const QByteArray& line : lines)
    if (!reader.Add(line)) break;
  if (reader.Problem() != firmware::FileProblem::None) {
    result.problem = reader.Problem();
  } else if ((result.missingRecord = records.FirstMissing(kFirmwareRecordCount)) >= 0) {
    result.problem = firmware::FileProblem::MissingRecords;
  }
  return result;
}

FirmwareFileResult ReadFirmwareFile(const QString& path, firmware::FirmwareRecords& records) {
  QList<QByteArray> lines;
  FirmwareFileResult result;
  result.problem = firmware::ReadFirmwareTextLines(path, lines, records);
  if (result.problem != firmware::FileProblem::None) return result;
  return ReadFirmwareLines(lines, records);
}

}  // namespace mini
