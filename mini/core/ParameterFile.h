#pragma once
// The .cfg parameter file of QueltEFI8: the whole parameter image as 724
// text lines in 41 fixed sections of tab-separated integers and two-decimal
// curve numbers. Nothing in the file names a section: a line's meaning is
// its position.
//
// The writer produces the text (CR LF line ends); the reader is fed one
// line at a time and stores each value into the field the line's position
// names, never checking what the line holds.
#include <string>
#include <string_view>

#include "common/files/NumberFileCheck.h"
#include "common/files/NumberLines.h"
#include "common/files/SectionedLines.h"

#include "mini/core/ParameterImage.h"

namespace mini {

inline constexpr int kParameterFileLines = 724;
// Open refuses a larger file before reading it: four times the largest
// text the writer makes (every integer its longest, every curve number
// the largest double), which a file of the format never comes near.
inline constexpr long long kLargestParameterFile = 1024 * 1024;
inline constexpr int kParameterFileSections = 41;

// The whole file text, 724 lines each ended by CR LF.
std::string FormatParameterFile(const ParameterImage& image);

// A curve number (12.3456 -> "12.34", 2.9999996 -> "3.00").
using common::files::FormatCurveNumber;

// What the writer puts on line `index` (from 0): table rows, vectors and
// curve lines end every value with a TAB; axis, count and scalar lines
// separate theirs with TABs.
common::files::LineShape ParameterLineShape(int index);

// What a line of the file may hold, for the check that Open makes before
// it reads a line: the file's lines, the curve lines' numbers decimals,
// and the shape of every line.
common::files::NumberFileFormat ParameterFileFormat();

// The positional reader (common::files::SectionReader): each ReadLine
// takes the next line of the file with its line end removed; lines after
// the last section change nothing. A short or empty line leaves the values
// it does not reach as they were; integers beyond the 32-bit range
// saturate. A count outside 1..40 is kept inside that range, so no table
// or grid is ever indexed past its end.
class ParameterFileReader final : public common::files::SectionReader {
 public:
  explicit ParameterFileReader(ParameterImage& image)
      : SectionReader(kParameterFileSections), image_(image) {}

  // Section (0..40) of the next line; section 41 once the file's last
  // section is complete.
  int Section() const { return SectionIndex(); }

 protected:
  bool ReadSectionLine(int section, int line, std::string_view text) override;

 private:
  ParameterImage& image_;
};

}  // namespace mini
