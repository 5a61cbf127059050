#include "v9/core/LiveFrame.h"

#include "v9/core/LinkFrame.h"

namespace v9 {

namespace {

float Word(const std::uint8_t* f, int hi) {
  return static_cast<float>((static_cast<unsigned>(f[hi]) << 8) | f[hi + 1]);
}
float Byte(const std::uint8_t* f, int i) { return static_cast<float>(f[i]); }

// Indices of the manual trim curve points by engine speed.
constexpr int kTrim1000 = 0, kTrim2000 = 1, kTrim5500 = 2, kTrim9000 = 3, kTrimLast = 8;

}  // namespace

void DecodeLiveValues(const std::uint8_t* f, FrameModel& m) {
  m.LiveRpm = Word(f, 2);
  m.LiveTps = Byte(f, 4);
  m.LiveSpeedInput = Byte(f, 5);
  m.LiveMap = Byte(f, 6);
  m.LiveEct = Word(f, 7) / 100.0f;
  m.LiveIat = Byte(f, 9) / 3.0f;
  m.LiveSpeed = Byte(f, 10);
  m.SystemWorkFlag = f[11] == 0x5B;
  m.LiveBattery = Byte(f, 12) / 10.0f;
  m.LiveAfrInternal = Byte(f, 13) / 10.0f;
  m.LiveAfrWideband = Byte(f, 14) / 10.0f;
  m.LiveIgnition = Word(f, 15) / 100.0f;
  m.LiveIgnitionPw = Byte(f, 19) / 10.0f;
  m.LiveInjection = Byte(f, 22) / 10.0f;
  m.LiveTpsVolt = Word(f, 24) * 5.0f / 4095.0f;
  m.LiveSubTpsVolt = Word(f, 26) * 5.0f / 4095.0f;
  m.LiveAfVolt = Word(f, 28) / 100.0f;
  m.LiveManualTrim[0] = Word(f, 36) / 100.0f - 10.0f;
  m.LiveManualTrim[1] = Word(f, 38) / 100.0f - 30.0f;
  m.LiveEnrichment[0] = Word(f, 40) / 100.0f - 20.0f;
  m.LiveEnrichment[2] = Word(f, 42) / 100.0f - 10.0f;
  m.LiveEnrichment[1] = Word(f, 44) / 100.0f - 20.0f;
  m.LiveEnrichment[3] = Word(f, 46) / 100.0f - 10.0f;
  m.LiveEnrichment[4] = Word(f, 48);

  auto& curve1 = m.ManualTrimPoints[0];
  auto& curve2 = m.ManualTrimPoints[1];
  curve1[kTrim5500].value = Byte(f, 55) / 10.0f - 5.0f;
  for (int i = kTrim9000; i <= kTrimLast; ++i) curve1[i].value = Byte(f, 56) / 10.0f - 5.0f;
  curve2[kTrim1000].value = curve2[kTrim2000].value = Byte(f, 57) - 30.0f;
  curve2[kTrim5500].value = Byte(f, 58) - 30.0f;
  for (int i = kTrim9000; i <= kTrimLast; ++i) curve2[i].value = Byte(f, 59) - 30.0f;
  curve1[kTrim1000].value = curve1[kTrim2000].value = 0.0f;

  m.LiveStatusCode = Byte(f, 60) - 1.0f;
  m.LiveErrorBits = Byte(f, 61);
  m.EcuModeFlag = (f[61] & 0x80) != 0;

  m.LiveAfr = m.AfrMeterSource ? m.LiveAfrWideband : m.LiveAfrInternal;
}

}  // namespace v9
