// The mini parameter file reader fed any text.
//
// Holds for every input:
// - the reader stores only into the slots a complete file names (every
//   other byte of the image is as it was);
// - every table count it stores lies inside 1..40;
// - the image it leaves, saved and read back, saves to the same text;
// - that image packs into page words, and the live AFR capture finds a cell
//   inside every table it writes to, whatever the axes hold.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "mini/core/AfrCapture.h"
#include "mini/core/EcuPages.h"
#include "mini/paramfile/ParameterFile.h"

namespace {

using namespace mini;

constexpr std::uint8_t kUntouched = 0xA5;

struct Image {
  ParameterImage image;
  explicit Image(std::uint8_t fill) { std::memset(static_cast<void*>(&image), fill, sizeof image); }
};

// The bytes a complete file writes (see the v9 target).
const std::vector<bool>& Footprint() {
  static const std::vector<bool> mask = [] {
    const Image full(0x01);
    Image probe(kUntouched);
    ParameterFileReader reader(probe.image);
    ReadParameterText(FormatParameterFile(full.image), reader);
    const auto bytes = fuzzsupport::BytesOf(probe.image);
    std::vector<bool> m(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) m[i] = bytes[i] != kUntouched;
    return m;
  }();
  return mask;
}

// The count words of the tables whose sections carry a count line.
bool IsCountWord(size_t byte, const ParameterImage& image) {
  const auto* base = reinterpret_cast<const std::uint8_t*>(&image);
  const MapTable* tables[] = {
      &image.IgnitionTpsMapA,   &image.IgnitionTpsMapB,   &image.Page2TableA,
      &image.Page2TableB,       &image.InjectionTpsMapA,  &image.InjectionTpsMapB,
      &image.InjectionKpaMapA,  &image.InjectionKpaMapB,  &image.Page7TableA,
      &image.Page7TableB,       &image.AfrAnalyzeMapA,    &image.AfrAnalyzeMapB,
      &image.Page8TableA,       &image.Page8TableB,       &image.TrimInjectionMapA,
      &image.TrimIgnitionMapA,  &image.TrimInjectionMapB, &image.TrimIgnitionMapB,
      &image.AfrDatalogTableA,  &image.AfrDatalogTableB,  &image.Page3TableA,
      &image.Page3TableB,       &image.Page6TableA,       &image.Page6TableB};
  for (const MapTable* t : tables) {
    const size_t at = static_cast<size_t>(reinterpret_cast<const std::uint8_t*>(t) - base);
    if (byte >= at && byte < at + 8) return true;
  }
  return false;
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
  ReadParameterText(text, reader);
  FUZZ_CHECK(reader.Section() >= 0 && reader.Section() <= kParameterFileSections);

  const auto& mask = Footprint();
  const auto bytes = fuzzsupport::BytesOf(read.image);
  for (size_t i = 0; i < bytes.size(); ++i)
    if (!mask[i]) FUZZ_CHECK(bytes[i] == kUntouched);
  // A table whose count line was reached holds counts inside 1..40.
  for (size_t i = 0; i < bytes.size(); i += 4) {
    if (!IsCountWord(i, read.image) || bytes[i] == kUntouched) continue;
    std::int32_t count;
    std::memcpy(&count, bytes.data() + i, 4);
    FUZZ_CHECK(count >= 1 && count <= MapTable::kMax);
  }

  const std::string saved = FormatParameterFile(read.image);
  Image again(kUntouched);
  ParameterFileReader second(again.image);
  ReadParameterText(saved, second);
  FUZZ_CHECK(second.Done());
  FUZZ_CHECK(FormatParameterFile(again.image) == saved);

  // What the rest of the program does with a loaded file, on the image read
  // back (every count set).
  for (int page = 0; page < 40; ++page) PackPage(again.image, page);
  for (MapTable* t : {&again.image.AfrAnalyzeMapA, &again.image.AfrDatalogTableB}) {
    const AfrCell cell = FindAfrCell(*t, rpm, tps / 100.0f);
    FUZZ_CHECK(cell.column == -1 || (cell.column >= 0 && cell.column < MapTable::kMax));
    FUZZ_CHECK(cell.row >= 0 && cell.row < MapTable::kMax);
    CaptureAfrCell(*t, rpm, tps / 100.0f, afr / 100.0f);
  }
  return 0;
}
