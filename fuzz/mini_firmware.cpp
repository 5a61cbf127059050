// The mini firmware (.bin) reader fed any text, read through a file, with
// generated record lines or empty lines after it (set-up bytes, see
// FirmwareLines).
//
// Holds for every input:
// - a file larger than the limit is refused before anything is read;
// - the outcome is what the lines call for (line n is record n): broken
//   records, too many records, or the first of the 5000 records an update
//   sends that is missing;
// - no row past the file's lines is written and no row keeps anything of
//   an earlier file: a row not supplied holds zero (in the rows the lines
//   of this file and the one before reach, and 16 past them; in every row
//   for one input in 64, whose store is filled first: see FirmwareLines);
// - a refused file (broken or too long) leaves no row marked supplied; a
//   file that is read supplies exactly the rows of its non-empty lines,
//   each with the bytes of its text, and one taken for the update every
//   record it sends.
#include "fuzz/FileFuzz.h"
#include "fuzz/FuzzSupport.h"
#include "mini/core/FirmwareFile.h"

namespace {

using common::firmware::FileProblem;
using common::firmware::FirmwareRecords;

constexpr int kSent = 5000;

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
  const mini::FirmwareFileResult r = mini::ReadFirmwareLines(lines, *records);
  const fuzzsupport::ExpectedRecords e = fuzzsupport::ExpectRecords(lines, kSent);
  FUZZ_CHECK(r.problem == e.problem);
  FUZZ_CHECK(r.missingRecord == e.missing);

  const bool read = r.problem == FileProblem::None || r.problem == FileProblem::MissingRecords;
  for (int row = 0; row < rows; ++row) {
    const bool supplied = records->Supplied(row);
    FUZZ_CHECK(!supplied || (row < lines.size() && read));
    if (read) FUZZ_CHECK(supplied == e.supplied[static_cast<size_t>(row)]);
    if (supplied)
      FUZZ_CHECK(records->At(row) == fuzzsupport::ExpectedRecord(lines[row]));
    else
      FUZZ_CHECK(records->At(row) == common::firmware::Record{});
  }
  if (r.problem == FileProblem::None) FUZZ_CHECK(records->FirstMissing(kSent) == -1);
  return 0;
}
