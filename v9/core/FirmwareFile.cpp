#include "v9/core/FirmwareFile.h"

namespace v9 {

namespace {

constexpr int kHeaderLength = 36;
constexpr int kFieldLength = 4;
// Header steps: the field "3000", four fields passed over, the three
// erase parameters, the field "3FFF".
constexpr int kStepStart = 0;
constexpr int kStepFirstParameter = 5;
constexpr int kStepEnd = 8;

// The leading hexadecimal digits of a field (leading blanks skipped).
int LeadingHex(QByteArrayView field) {
  qsizetype i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  int value = 0;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else break;
    value = value * 16 + d;
  }
  return value;
}

}  // namespace

FirmwareFileResult ReadFirmwareLines(const QList<QByteArray>& lines,
                                     common::firmware::FirmwareRecords& records) {
  records.Clear();
  FirmwareFileResult result;
  common::firmware::RecordLineReader reader(records);
  bool headerDone = false;
  int step = kStepStart;
  int parameters[3] = {};
  for (const QByteArray& line : lines) {
    if (headerDone) {
      if (!reader.Add(line)) break;
      continue;
    }
    if (line.size() < kHeaderLength) continue;
    // The header's steps carry over from one line to the next; a field
    // that is not the one expected drops the rest of its line.
    for (int field = 0; field * kFieldLength < kHeaderLength; ++field) {
      const QByteArray text = line.mid(field * kFieldLength, kFieldLength);
      if (step == kStepStart) {
        if (text != "3000") break;
        ++step;
      } else if (step < kStepFirstParameter) {
        ++step;
      } else if (step < kStepEnd) {
        parameters[step - kStepFirstParameter] = LeadingHex(text);
        ++step;
      } else {
        if (text != "3FFF") break;
        headerDone = true;
        reader.Add(line.mid(kHeaderLength));
        break;
      }
    }
  }
  result.erase = {parameters[0], parameters[1], parameters[2]};
  if (!headerDone)
    result.problem = common::firmware::FileProblem::NoHeader;
  else
    static_cast<common::firmware::FileResult&>(result) = common::firmware::JudgeRecords(reader, records, kFirmwareRecordCount);
  // A short file is refused as well: none of its records may go out.
  if (result.problem != common::firmware::FileProblem::None) records.Clear();
  return result;
}

FirmwareFileResult ReadFirmwareFile(const QString& path, common::firmware::FirmwareRecords& records) {
  return common::firmware::ReadFirmwareFileWith<FirmwareFileResult>(path, records, ReadFirmwareLines);
}

bool IsFirmwareFile(const QString& path) {
  return common::firmware::IsFirmwareFileWith<FirmwareFileResult>(path, ReadFirmwareLines);
}

QString FirmwareFileProblemText(const FirmwareFileResult& result) {
  static const common::firmware::FileProblemTexts texts{
      {},
      QStringLiteral("Can not open firmware file!..., Please check the file and try again..."),
      QStringLiteral("Can not open firmware file!..., The file has no firmware header..."),
      QStringLiteral("Can not open firmware file!..., The file holds a broken firmware record..."),
      QStringLiteral("Can not open firmware file!..., The file holds more records than the firmware..."),
      QStringLiteral("Can not open firmware file!..., The file is short, firmware record %1 is missing..."),
  };
  return common::firmware::FileProblemText(result, texts);
}

}  // namespace v9
