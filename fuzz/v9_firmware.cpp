// The v9 firmware (.bin) reader fed any text, read through a file, with
// generated record lines or empty lines after it (set-up bytes, see
// FirmwareLines).
//
// Holds for every input:
// - a file larger than the limit is refused before anything is read;
// - no row past the file's lines is written, and no row keeps anything of
//   an earlier file: a row not supplied holds zero (in the rows the lines
//   of this file and the one before reach, and 16 past them; in every row
//   for one input in 64, whose store is filled first: see FirmwareLines);
// - a refused file leaves no row marked supplied, an accepted one supplies
//   every record the update sends, and a refusal has a text to show;
// - the erase parameters are 16-bit numbers;
// - when the first line is a whole header line (its record text after the
//   36th character), the outcome is what the lines call for: rows, broken
//   records, too many records or the first missing one, and every
//   accepted record holds the bytes of its text.
#include "fuzz/FileFuzz.h"
#include "fuzz/FuzzSupport.h"
#include "v9/core/FirmwareFile.h"

namespace {

using common::firmware::FileProblem;
using common::firmware::FirmwareRecords;

constexpr int kSent = 4778;

// The value of a header field: its leading hexadecimal digits, after blanks.
int FieldValue(const QByteArray& field) {
  int value = 0;
  qsizetype i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  for (; i < field.size() && fuzzsupport::IsHexDigit(field[i]); ++i)
    value = value * 16 + QByteArray(1, field[i]).toInt(nullptr, 16);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  const std::uint8_t limit = in.Byte();
  const std::uint16_t word = in.Word();
  static auto* records = new FirmwareRecords;
  QList<QByteArray> lines;
  // Image-long files, and a store filled before each read, for one input
  // in 64; the others read into what the input before left.
  const bool costly = fuzzsupport::OneIn(data, size, 64);
  int rows = 0;  // the rows looked over after the read
  if (!fuzzsupport::FirmwareLines(in.Rest(), kSent, mode, limit, word, *records, lines, costly, rows)) return 0;

  if (costly) fuzzsupport::FillRecords(*records, 0xEE);
  const v9::FirmwareFileResult r = v9::ReadFirmwareLines(lines, *records);

  for (int v : {r.erase.first, r.erase.second, r.erase.third}) FUZZ_CHECK(v >= 0 && v <= 0xFFFF);
  for (int row = 0; row < rows; ++row) {
    FUZZ_CHECK(!records->Supplied(row) || (row < lines.size() && r.problem == FileProblem::None));
    if (!records->Supplied(row)) FUZZ_CHECK(records->At(row) == common::firmware::Record{});
  }
  if (r.problem == FileProblem::None) FUZZ_CHECK(records->FirstMissing(kSent) == -1);
  FUZZ_CHECK(r.problem == FileProblem::MissingRecords ? r.missingRecord >= 0 && r.missingRecord < kSent
                                                      : r.missingRecord == -1);
  FUZZ_CHECK((r.problem == FileProblem::None) == v9::FirmwareFileProblemText(r).isEmpty());

  const bool headerLine = !lines.isEmpty() && lines[0].size() >= 36 && lines[0].startsWith("3000") &&
                          lines[0].mid(32, 4) == "3FFF";
  if (!headerLine) return 0;
  FUZZ_CHECK(r.erase.first == FieldValue(lines[0].mid(20, 4)));
  FUZZ_CHECK(r.erase.second == FieldValue(lines[0].mid(24, 4)));
  FUZZ_CHECK(r.erase.third == FieldValue(lines[0].mid(28, 4)));
  QList<QByteArray> texts = lines;
  texts[0] = lines[0].mid(36);
  const fuzzsupport::ExpectedRecords e = fuzzsupport::ExpectRecords(texts, kSent);
  FUZZ_CHECK(r.problem == e.problem);
  FUZZ_CHECK(r.missingRecord == e.missing);
  if (r.problem != FileProblem::None) return 0;
  for (int row = 0; row < rows; ++row) {
    FUZZ_CHECK(records->Supplied(row) == e.supplied[static_cast<size_t>(row)]);
    if (records->Supplied(row))
      FUZZ_CHECK(records->At(row) == fuzzsupport::ExpectedRecord(texts[row]));
  }
  return 0;
}
