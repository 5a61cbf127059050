/*
 * Reads and judges the ECU's firmware files by giving the shared firmware helpers this program's
 * record count and refusal texts. ReadFirmwareLines is the one reading rule, and both file
 * functions pass it on, so loading and recognising a file judge its lines alike.
 */
#include "mini/core/FirmwareFile.h"

namespace mini {

FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines, common::firmware::FirmwareRecords& records) {
  records.Clear();
  common::firmware::RecordLineReader reader(records);
  // Stops at the first line the reader refuses; JudgeRecords then gets the reader along with the
  // records to form the result.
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

QString FirmwareFileProblemText(const FirmwareFileResult& result) {
  static const QString noFile =
      QStringLiteral("No firmware file!..., Please open a firmware file and try again...");
  // The texts are matched by position, so their order must follow the fields of FileProblemTexts.
  static const common::firmware::FileProblemTexts texts{
      noFile,
      noFile,
      noFile,
      QStringLiteral("Can not open firmware file!..., The file holds a broken firmware record..."),
      QStringLiteral("Can not open firmware file!..., The file has more than 6000 lines..."),
      QStringLiteral("Firmware file is short!..., Firmware record %1 is missing, Please open a complete file..."),
  };
  return common::firmware::FileProblemText(result, texts);
}

}  // namespace mini
