/*
 * Converts a live frame's raw words to scaled values and status fields. The byte version joins
 * pairs into words and hands them to the word version, so both share one marker check and one
 * scaling.
 */
#include "mini/core/LiveFrame.h"

namespace mini {

namespace {
float Hundredths(int word) { return static_cast<float>(word) / 100.0f; }
}  // namespace

bool DecodeLiveFrame(const int* w, LiveValues& v, LiveFrameStatus& status) {
  if (w[0] != kLiveFrameMarker) return false;
  v.LiveRpm = static_cast<float>(w[1]);
  // Full scale 4095 gives 5.0 V.
  v.LiveTpsVolt = static_cast<float>(w[2]) * 5.0f / 4095.0f;
  v.LiveTps = Hundredths(w[3]);
  v.LiveMap = Hundredths(w[4]);
  v.LiveAfVolt = Hundredths(w[5]);
  v.LiveBarometer = Hundredths(w[6]);
  v.LiveBattery = Hundredths(w[7]);
  // The offset lets an unsigned word carry negative values: 9550 becomes 95.5 - 100 = -4.5.
  v.LiveTableValue = Hundredths(w[8]) - 100.0f;
  v.LiveIgnition = Hundredths(w[9]);
  v.LiveIgnitionPw = Hundredths(w[10]);
  v.LiveInjDegree = Hundredths(w[11]);
  v.LiveVe = Hundredths(w[12]);
  v.LiveInjection = Hundredths(w[14]);
  v.LiveEct = Hundredths(w[15]);
  v.LiveEnrichment[0] = Hundredths(w[16]) - 20.0f;
  v.LiveEnrichment[1] = Hundredths(w[17]) - 10.0f;
  v.LiveIat = Hundredths(w[18]);
  v.LiveEnrichment[2] = Hundredths(w[19]) - 20.0f;
  v.LiveEnrichment[3] = Hundredths(w[20]) - 10.0f;
  v.LiveEnrichment[4] = static_cast<float>(w[21]);
  v.LiveAfrInternal = Hundredths(w[22]);
  v.LiveSpeed = Hundredths(w[25]);
  v.LiveAfrWideband = Hundredths(w[26]);
  v.LiveIdleTable = static_cast<float>(w[30]);

  // One word holds two fields: 0x8300 gives mapSetB 1 and modelIndex 3.
  status.mapSetB = (w[23] >> 15) & 1;
  status.modelIndex = (w[23] >> 8) & 0x7F;
  status.errorCode = w[24];
  status.datalogRecords = w[31];
  return true;
}

bool DecodeLiveFrameBytes(const std::uint8_t* bytes, LiveValues& values, LiveFrameStatus& status) {
  int words[kLiveFrameWords];
  // Reads 64 bytes without a length check, so the caller must supply a whole frame.
  for (int i = 0; i < kLiveFrameWords; ++i) words[i] = JoinWord(bytes[2 * i], bytes[2 * i + 1]);
  return DecodeLiveFrame(words, values, status);
}

}  // namespace mini
