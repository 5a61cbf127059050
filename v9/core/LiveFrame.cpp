/*
 * Turns the raw bytes of a live frame into scaled floats in the frame model. Word and Byte fetch
 * the unsigned raw numbers, and DecodeLiveValues divides them and subtracts an offset where a
 * value can be negative. Neither function checks the frame, so the caller must have accepted it
 * first.
 */
#include "v9/core/LiveFrame.h"

#include "v9/core/LinkFrame.h"

namespace v9 {

namespace {

// High byte first: 0x0B, 0xB8 gives 3000. A float holds every 16-bit value exactly.
float Word(const std::uint8_t* f, int hi) {
  return static_cast<float>((static_cast<unsigned>(f[hi]) << 8) | f[hi + 1]);
}
float Byte(const std::uint8_t* f, int i) { return static_cast<float>(f[i]); }

// Indices of the manual trim curve points by engine speed.
constexpr int kTrim1000 = 0, kTrim2000 = 1, kTrim5500 = 2, kTrim9000 = 3, kTrimLast = 8;

}  // namespace

void DecodeLiveValues(const std::uint8_t* f, FrameModel& m) {
  using namespace wire;
  m.LiveRpm = Word(f, kLiveRpmWord);
  m.LiveTps = Byte(f, kLiveTps);
  m.LiveSpeedInput = Byte(f, kLiveSpeedInput);
  m.LiveMap = Byte(f, kLiveMap);
  m.LiveEct = Word(f, kLiveEctWord) / 100.0f;
  m.LiveIat = Byte(f, kLiveIat) / 3.0f;
  m.LiveSpeed = Byte(f, kLiveSpeed);
  m.SystemWorkFlag = f[kLiveSystemWork] == kLiveSystemWorking;
  m.LiveBattery = Byte(f, kLiveBattery) / 10.0f;
  m.LiveAfrInternal = Byte(f, kLiveAfrInternal) / 10.0f;
  m.LiveAfrWideband = Byte(f, kLiveAfrWideband) / 10.0f;
  m.LiveIgnition = Word(f, kLiveIgnitionWord) / 100.0f;
  m.LiveIgnitionPw = Byte(f, kLiveIgnitionPw) / 10.0f;
  m.LiveInjection = Byte(f, kLiveInjection) / 10.0f;
  // Full scale 4095 gives 5.0.
  m.LiveTpsVolt = Word(f, kLiveTpsVoltWord) * 5.0f / 4095.0f;
  m.LiveSubTpsVolt = Word(f, kLiveSubTpsVoltWord) * 5.0f / 4095.0f;
  m.LiveAfVolt = Word(f, kLiveAfVoltWord) / 100.0f;
  // The offset lets an unsigned word carry a negative trim: 1000 gives 0.0, 750 gives -2.5.
  m.LiveManualTrim[0] = Word(f, kLiveManualTrim1Word) / 100.0f - 10.0f;
  m.LiveManualTrim[1] = Word(f, kLiveManualTrim2Word) / 100.0f - 30.0f;
  m.LiveEnrichment[0] = Word(f, kLiveEnrichment0Word) / 100.0f - 20.0f;
  // Entry 2 lies before entry 1 in the frame, so the indices are out of sequence on purpose.
  m.LiveEnrichment[2] = Word(f, kLiveEnrichment2Word) / 100.0f - 10.0f;
  m.LiveEnrichment[1] = Word(f, kLiveEnrichment1Word) / 100.0f - 20.0f;
  m.LiveEnrichment[3] = Word(f, kLiveEnrichment3Word) / 100.0f - 10.0f;
  m.LiveEnrichment[4] = Word(f, kLiveEnrichment4Word);

  auto& curve1 = m.ManualTrimPoints[0];
  auto& curve2 = m.ManualTrimPoints[1];
  curve1[kTrim5500].value = Byte(f, kLiveTrim1At5500) / 10.0f - 5.0f;
  // One byte fills points 3 to 8; 65 gives 1.5.
  for (int i = kTrim9000; i <= kTrimLast; ++i) curve1[i].value = Byte(f, kLiveTrim1From9000) / 10.0f - 5.0f;
  curve2[kTrim1000].value = curve2[kTrim2000].value = Byte(f, kLiveTrim2To2000) - 30.0f;
  curve2[kTrim5500].value = Byte(f, kLiveTrim2At5500) - 30.0f;
  for (int i = kTrim9000; i <= kTrimLast; ++i) curve2[i].value = Byte(f, kLiveTrim2From9000) - 30.0f;
  // These two points take no byte from the frame and are set to zero each time.
  curve1[kTrim1000].value = curve1[kTrim2000].value = 0.0f;

  // A raw 0 becomes -1.
  m.LiveStatusCode = Byte(f, kLiveStatusCode) - 1.0f;
  m.LiveErrorBits = Byte(f, kLiveErrorBits);

  // Must follow the decoding of both sensors, or it would copy the previous frame's value.
  m.LiveAfr = m.AfrMeterSource ? m.LiveAfrWideband : m.LiveAfrInternal;
}

bool LiveEcuMode(const std::uint8_t* f) { return (f[wire::kLiveErrorBits] & wire::kLiveErrorEcuMode) != 0; }

}  // namespace v9
