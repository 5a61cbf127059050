// The v9 parameter file reader fed any text.
//
// Holds for every input:
// - the reader stores only into the slots a complete file names (every
//   other byte of the image and the switches is as it was);
// - its position stays inside the file's sections;
// - that image packs into page words within the pages' ranges (page 9
//   and one page the input's length picks; every page for one input in
//   64, as packing them all is slow);
// - for one input in 64 (a whole file written and read twice is slow),
//   the image it leaves (read into the defaults), saved and read back,
//   saves to the same text, and Open's check takes that saved text as of
//   the format and of its shape, without a question.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/PageImage.h"
#include "v9/core/ParameterFile.h"

namespace {

using namespace v9;

constexpr std::uint8_t kUntouched = 0xA5;

struct Fields {
  ParameterImage image;
  std::int32_t flags[10];

  explicit Fields(std::uint8_t fill) { std::memset(static_cast<void*>(this), fill, sizeof *this); }
  ParameterFileFields Ref() { return {image, flags}; }
  ConstParameterFileFields ConstRef() const { return {image, flags}; }
};

// The bytes a complete file leaves alone: every value of a file made from
// an image of 0x01 bytes differs from kUntouched in each of its bytes.
const fuzzsupport::Ranges& Untouched() {
  static const fuzzsupport::Ranges ranges = [] {
    const Fields full(0x01);
    Fields probe(kUntouched);
    ParameterFileReader reader(probe.Ref());
    reader.ReadText(FormatParameterFile(full.ConstRef()));
    return fuzzsupport::UntouchedRanges(fuzzsupport::BytesOf(probe), kUntouched);
  }();
  return ranges;
}

// The start-up image and switches.
const Fields& Defaults() {
  static const Fields* defaults = [] {
    auto* frame = new FrameModel;
    ResetAllDefaults(*frame);
    auto* f = new Fields(0);
    f->image = *frame;
    std::copy(std::begin(frame->ProcessEnableFlags), std::end(frame->ProcessEnableFlags), f->flags);
    delete frame;
    return f;
  }();
  return *defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Fields read(kUntouched);
  ParameterFileReader reader(read.Ref());
  reader.ReadText(text);
  FUZZ_CHECK(reader.Section() >= 1 && reader.Section() <= kParameterFileSections + 1);
  FUZZ_CHECK(reader.LineInSection() >= 0 && reader.LineInSection() < 33);

  FUZZ_CHECK(fuzzsupport::RangesHold(read, Untouched(), kUntouched));

  // The program reads into the image it holds: start from the defaults.
  Fields loaded = Defaults();
  ParameterFileReader first(loaded.Ref());
  first.ReadText(text);
  const bool costly = fuzzsupport::OneIn(data, size, 64);
  for (int page = 0; page < kPageCount; ++page) {
    if (!costly && page != kIgnPwCurvePage && page != static_cast<int>(size % kPageCount)) continue;
    const PageWords words = PackPage(loaded.image, loaded.flags, page);
    if (page == kIgnPwCurvePage)
      for (std::uint16_t w : words) FUZZ_CHECK(w <= 50000);
  }

  if (!costly) return 0;
  const std::string saved = FormatParameterFile(loaded.ConstRef());
  Fields again = Defaults();
  ParameterFileReader second(again.Ref());
  second.ReadText(saved);
  FUZZ_CHECK(second.Done());
  FUZZ_CHECK(fuzzsupport::SameText(FormatParameterFile(again.ConstRef()), saved));
  FUZZ_CHECK(common::files::CheckNumberTextShape(saved, ParameterFileFormat()).Exact());
  return 0;
}
