#pragma once
// The .cfg parameter file: the whole parameter image as 801 text lines in
// 46 fixed sections, tab-separated integers and two-decimal curve numbers.
// Nothing in the file names a section: a line's meaning is its position.
//
// The writer produces the text (CR LF line ends); the reader is fed one
// line at a time and stores each value into the field the line's position
// names, never checking a value.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/NumberFileCheck.h"
#include "common/files/NumberLines.h"
#include "common/files/SectionedLines.h"

#include "v9/core/FrameModel.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

inline constexpr int kParameterFileLines = 801;
// Open refuses a larger file before reading it: four times the largest
// text the writer makes (every integer its longest, every curve number
// the largest double), which a file of the format never comes near.
inline constexpr long long kLargestParameterFile = 1024 * 1024;
inline constexpr int kParameterFileSections = 46;

// The fields the file keeps: the parameter image and the frame's ten
// "Enable Process" switches.
struct ParameterFileFields {
  ParameterImage& image;
  std::int32_t (&processEnableFlags)[10];
};
struct ConstParameterFileFields {
  const ParameterImage& image;
  const std::int32_t (&processEnableFlags)[10];
};

// The whole file text, 801 lines each ended by CR LF.
std::string FormatParameterFile(ConstParameterFileFields fields);
std::string FormatParameterFile(const FrameModel& frame);

// A curve number (1026.666666 -> "1026.66", -0.004 -> "-0.00").
using common::files::FormatCurveNumber;

// What the writer puts on line `index` (from 0): a table row, the
// oxygen-sensor rows and the curve lines end every value with a TAB; axis,
// count and scalar lines separate theirs with TABs.
common::files::LineShape ParameterLineShape(int index);

// What a line of the file may hold, for the check that Open makes before
// it reads a line: the file's lines, the curve lines' numbers decimals,
// and the shape of every line.
common::files::NumberFileFormat ParameterFileFormat();

// The positional reader (common::files::SectionReader): each ReadLine
// takes the next line of the file with its line end removed; lines after
// the last section are ignored. A short or empty line leaves the slots it
// does not reach as they were; integers beyond the 32-bit range saturate.
// Counts are stored as the file gives them (the tables' Columns()/Rows()
// keep them inside 1..40 wherever they index), except that the
// quickshifter and injection timing tables always become 15 x 11 when
// their count line holds a TAB.
class ParameterFileReader final : public common::files::SectionReader {
 public:
  explicit ParameterFileReader(ParameterFileFields fields);
  explicit ParameterFileReader(FrameModel& frame);

  // Section 1..46 of the next line; section 47 once the file's last line
  // has been read.
  int Section() const { return SectionIndex() + 1; }

 protected:
  bool ReadSectionLine(int section, int line, std::string_view text) override;

 private:
  ParameterFileFields fields_;
};

}  // namespace v9
