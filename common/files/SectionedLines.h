#pragma once
// A text file of fixed sections of lines, whose lines mean what their place
// says: nothing in the file names a section (the parameter files). The
// program gives its sections; the reader is fed one line at a time.
#include <cstddef>
#include <string_view>

#include "common/files/NumberFileCheck.h"
#include "common/files/TextLines.h"

namespace common::files {

// The shape of line `index` (from 0) of a file of `sections`: section s
// has linesOf(s) lines, its line i the shape shapeOf(s, i). Past the last
// section no shape.
template <class Section, std::size_t N, class LinesOf, class ShapeOf>
LineShape ShapeInSections(int index, const Section (&sections)[N], LinesOf linesOf, ShapeOf shapeOf) {
  for (const Section& s : sections) {
    const int lines = linesOf(s);
    if (index < lines) return shapeOf(s, index);
    index -= lines;
  }
  return {};
}

// The positional reader of a file of `sections` sections: each ReadLine
// takes the next line of the file with its line end removed and hands it
// to ReadSectionLine with its place; lines after the last section change
// nothing.
class SectionReader {
 public:
  virtual ~SectionReader() = default;

  void ReadLine(std::string_view line) {
    if (Done()) return;
    if (ReadSectionLine(section_, line_, line)) {
      ++section_;
      line_ = 0;
    } else {
      ++line_;
    }
  }
  // Every line of a whole text: LF or CR LF line ends, the last line's end
  // optional.
  void ReadText(std::string_view text) {
    ForEachTextLine(text, [this](std::string_view line) { ReadLine(line); });
  }

  // The section (from 0) and the line within it of the next line; the
  // section count once the last section is complete.
  int SectionIndex() const { return section_; }
  int LineInSection() const { return line_; }
  bool Done() const { return section_ >= sections_; }

 protected:
  explicit SectionReader(int sections) : sections_(sections) {}
  SectionReader(const SectionReader&) = default;
  // Line `line` of section `section`; true when it completes the section.
  virtual bool ReadSectionLine(int section, int line, std::string_view text) = 0;

 private:
  int sections_;
  int section_ = 0;
  int line_ = 0;
};

}  // namespace common::files
