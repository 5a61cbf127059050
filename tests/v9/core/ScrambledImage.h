#pragma once
// An image whose every ECU page holds its own values, negative table
// values included, chosen so that a page read back packs to the same words.
#include "v9/core/FrameModel.h"

namespace v9 {

inline void Scramble(FrameModel& f, int seed) {
  for (MapTable* t : {&f.IgnitionTpsMapA, &f.IgnitionTpsMapB, &f.InjectionKpaMapA,
                      &f.InjectionKpaMapB, &f.InjectionTpsMapA, &f.InjectionTpsMapB})
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 25; ++c) t->Cells[r][c] = (seed + 37 * r + 11 * c) % 9000 - 4000;
  for (MapTable* t : {&f.TrimInjectionMapA, &f.TrimInjectionMapB, &f.TrimIgnitionMapA,
                      &f.TrimIgnitionMapB, &f.QuickShifterMapA, &f.QuickShifterMapB})
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 15; ++c) t->Cells[r][c] = (seed + 7 * r + c) % 400;
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 15; ++c) f.InjectionTimingMap.Cells[r][c] = ((seed + r + c) % 700) * 10;
  for (MapTable* t : {&f.EctCorrectionA, &f.EctCorrectionB, &f.IatCorrectionA, &f.IatCorrectionB})
    for (int c = 0; c < 25; ++c) {
      t->Cells[0][c] = (seed + c) % 300 - 150;
      t->Cells[1][c] = (seed + 2 * c) % 900 - 450;
    }
  for (int c = 0; c < 30; ++c) f.OxygenSensorTable.Cells[1][c] = 1000 + seed + c;
  for (int i = 0; i < 41; ++i) f.EngineParams[i] = seed + i;
  f.EngineParams[6] = f.EngineParams[7] = 0;                       // a read clears these
  f.EngineParams[8] = f.EngineParams[9] = f.EngineParams[11] = 0;  // in no page
  f.ProcessEnableFlags[3] = seed % 2;
  f.RevLimitRpm = 12000 + seed;
  f.AccelerationParams[2] = seed % 100;
  for (int k = 0; k < 16; ++k) {
    f.IgnPwCurve[k] = {600.0 + 960 * k + (k == 15 ? 400 : 0), 1.0 + 0.25 * ((seed + k) % 9)};
    f.SpeedCorrCurve[k] = {12.5 * k, double(90 + (seed + k) % 20)};
  }
}

}  // namespace v9
