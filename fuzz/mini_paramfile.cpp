// The mini parameter file reader fed any text.
//
// Holds for every input:
// - the reader stores only into the slots a complete file names (every
//   other byte of the image is as it was);
// - every table count it stores lies inside 1..40;
// - that image packs into page words (one page the input's length picks;
//   every page for one input in 64, as packing them all is slow), and the
//   live AFR capture finds a cell inside every table it writes to,
//   whatever the axes hold;
// - for one input in 64 (a whole file written and read twice is slow),
//   the image it leaves, saved and read back, saves to the same text, and
//   Open's check takes that saved text as of the format and of its shape,
//   without a question.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "mini/core/AfrCapture.h"
#include "mini/core/EcuPages.h"
#include "mini/core/ParameterFile.h"

namespace {

using namespace mini;

constexpr std::uint8_t kUntouched = 0xA5;

struct Image {
  ParameterImage image;
  explicit Image(std::uint8_t fill) { std::memset(static_cast<void*>(&image), fill, sizeof image); }
};

// The bytes a complete file leaves alone (see the v9 target).
const fuzzsupport::Ranges& Untouched() {
  static const fuzzsupport::Ranges ranges = [] {
    const Image full(0x01);
    Image probe(kUntouched);
    ParameterFileReader reader(probe.image);
    reader.ReadText(FormatParameterFile(full.image));
    return fuzzsupport::UntouchedRanges(fuzzsupport::BytesOf(probe.image), kUntouched);
  }();
  return ranges;
}

// The start-up image, made once: making it is slower than a copy.
const Image& Defaults() {
  static const Image* defaults = [] {
    auto* d = new Image(0);
    d->image.DefaultAll();
    return d;
  }();
  return *defaults;
}

// The tables whose sections end with a count line.
std::vector<const MapTable*> CountedTables(const ParameterImage& image) {
  return {&image.IgnitionTpsMapA,   &image.IgnitionTpsMapB,   &image.Page2TableA,
          &image.Page2TableB,       &image.InjectionTpsMapA,  &image.InjectionTpsMapB,
          &image.InjectionKpaMapA,  &image.InjectionKpaMapB,  &image.Page7TableA,
          &image.Page7TableB,       &image.AfrAnalyzeMapA,    &image.AfrAnalyzeMapB,
          &image.Page8TableA,       &image.Page8TableB,       &image.TrimInjectionMapA,
          &image.TrimIgnitionMapA,  &image.TrimInjectionMapB, &image.TrimIgnitionMapB,
          &image.AfrDatalogTableA,  &image.AfrDatalogTableB,  &image.Page3TableA,
          &image.Page3TableB,       &image.Page6TableA,       &image.Page6TableB};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  // The first 8 bytes are an operating point for the AFR capture.
  fuzzsupport::FuzzInput in(data, size);
  const std::uint16_t rpm = in.Word();
  const std::uint16_t tps = in.Word();
  const std::uint16_t afr = in.Word();
  in.Word();
  const std::string_view text = in.Rest();

  Image read(kUntouched);
  ParameterFileReader reader(read.image);
  reader.ReadText(text);
  FUZZ_CHECK(reader.Section() >= 0 && reader.Section() <= kParameterFileSections);

  FUZZ_CHECK(fuzzsupport::RangesHold(read.image, Untouched(), kUntouched));
  // A table whose count line was reached holds counts inside 1..40.
  for (const MapTable* t : CountedTables(read.image)) {
    static constexpr std::int32_t kUntouchedWord = static_cast<std::int32_t>(0xA5A5A5A5u);
    if (t->ColumnCount == kUntouchedWord && t->RowCount == kUntouchedWord) continue;
    FUZZ_CHECK(t->ColumnCount >= 1 && t->ColumnCount <= MapTable::kMax);
    FUZZ_CHECK(t->RowCount >= 1 && t->RowCount <= MapTable::kMax);
  }

  // The program reads into the image it holds: start from the defaults.
  Image loaded = Defaults();
  ParameterFileReader first(loaded.image);
  first.ReadText(text);
  const bool costly = fuzzsupport::OneIn(data, size, 64);
  if (costly) {
    const std::string saved = FormatParameterFile(loaded.image);
    Image again = Defaults();
    ParameterFileReader second(again.image);
    second.ReadText(saved);
    FUZZ_CHECK(second.Done());
    FUZZ_CHECK(fuzzsupport::SameText(FormatParameterFile(again.image), saved));
    FUZZ_CHECK(common::files::CheckNumberTextShape(saved, ParameterFileFormat()).Exact());
  }

  // What the rest of the program does with a loaded file.
  for (int page = 0; page < 40; ++page)
    if (costly || page == static_cast<int>(size % 40)) PackPage(loaded.image, page);
  for (MapTable* t : {&loaded.image.AfrAnalyzeMapA, &loaded.image.AfrDatalogTableB}) {
    const AfrCell cell = FindAfrCell(*t, rpm, tps / 100.0f);
    FUZZ_CHECK(!cell.found || (cell.column >= 0 && cell.column < MapTable::kMax));
    FUZZ_CHECK(!cell.found || (cell.row >= 0 && cell.row < MapTable::kMax));
    CaptureAfrCell(*t, rpm, tps / 100.0f, afr / 100.0f);
  }

  return 0;
}
