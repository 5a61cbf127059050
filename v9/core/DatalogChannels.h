#pragma once
// The PC datalog's graph channels, named by their index in a record, with
// one row a channel: how a record keeps each value (times its channel's
// factor; a sample divided by the factor is the value the graphs show, and
// a live record takes the channel's live value, the channels the live frame
// has no value for staying 0), how the graphs label, colour and write it,
// the range the setup dialog allows for its graph maximum, and how a reset
// leaves it. The live capture, the graphs, the setup dialog, the reset and
// the log AFR overlay read this one table.
#include <array>

#include "v9/core/FrameModel.h"

namespace v9 {

enum DatalogChannelId : int {
  kDatalogRpm,             // engine speed
  kDatalogTps,             // main throttle
  kDatalogSubTps,          // sub throttle
  kDatalogEct,             // engine temperature
  kDatalogMap,             // manifold pressure
  kDatalogIat,             // intake air temperature
  kDatalogSpeed,           // speed
  kDatalogBarometer,       // barometer
  kDatalogBattery,         // battery
  kDatalogIgnitionPw,      // ignition pulse width
  kDatalogAfrInternal,     // internal AFR
  kDatalogAfrWideband,     // wideband AFR
  kDatalogIgnitionCyl1,    // ignition advance, cylinder 1
  kDatalogIgnitionCyl2,    // ignition advance, cylinder 2
  kDatalogInjectionAngle,  // injection angle
  kDatalogInjectionCyl1,   // injection time, cylinder 1
  kDatalogInjectionCyl2,   // injection time, cylinder 2
  kDatalogGraphChannels    // not a channel: the number of graph channels
};
static_assert(kDatalogGraphChannels <= DatalogStore::kChannels, "the store keeps every graph channel");

struct DatalogChannelInfo {
  DatalogChannelId id;
  const char* label;        // graph label
  int a, r, g, b;           // trace colour
  bool decimal;             // value text "%.1f" of the shown value, else "%d" of the sample
  const char* setupName;    // name in the setup dialog
  int factor;               // a sample is the value times this
  float LiveValues::*live;  // none: 0 in a live record
  int maxLow, maxHigh;      // the setup's range of the graph maximum
  bool shownAtReset;        // the graph is shown after a reset
  int maxAtReset;           // the graph maximum after a reset
};

inline constexpr std::array<DatalogChannelInfo, kDatalogGraphChannels> kDatalogChannels = {{
    {kDatalogRpm, "Engine Rpm", 255, 255, 0, 128, false, "Engine rpm", 1, &LiveValues::LiveRpm, 1, 20000, true,
     12000},
    {kDatalogTps, "Tps-Main [%]", 255, 0, 0, 255, false, "Tps-Main", 1, &LiveValues::LiveTps, 1, 100, true, 100},
    {kDatalogSubTps, "Tps-Sub [%]", 255, 0, 0, 255, false, "Tps-Sub", 1, nullptr, 1, 100, false, 100},
    {kDatalogEct, "ECT Temp [\xC2\xB0" "c]", 255, 255, 128, 64, true, "Engine Temperature", 100,
     &LiveValues::LiveEct, 1, 140, false, 140},
    {kDatalogMap, "Map [kPa]", 255, 255, 201, 14, false, "MAP", 1, &LiveValues::LiveMap, 1, 130, true, 105},
    {kDatalogIat, "IAT Temp [\xC2\xB0" "c]", 255, 255, 128, 64, true, "Intake Air Temperature", 3,
     &LiveValues::LiveIat, 1, 80, false, 45},
    {kDatalogSpeed, "Speed [Km/Hr]", 255, 255, 0, 255, false, "Speed", 1, &LiveValues::LiveSpeed, 1, 200, false,
     200},
    {kDatalogBarometer, "Barometric [kPa]", 255, 255, 0, 255, false, "Barometer", 1, nullptr, 1, 130, false, 120},
    {kDatalogBattery, "Battery [v.]", 255, 0, 255, 255, true, "Battery", 10, &LiveValues::LiveBattery, 1, 20, true,
     20},
    {kDatalogIgnitionPw, "Ignition [pw.]", 255, 128, 128, 255, true, "Ignition pulse width", 10,
     &LiveValues::LiveIgnitionPw, 1, 15, false, 15},
    {kDatalogAfrInternal, "AFR [NB]", 255, 0, 255, 0, true, "AF-Internal", 10, &LiveValues::LiveAfrInternal, 10,
     20, true, 20},
    {kDatalogAfrWideband, "AFR [WB]", 255, 0, 128, 0, true, "AF-External", 10, &LiveValues::LiveAfrWideband, 10,
     20, false, 20},
    {kDatalogIgnitionCyl1, "Ignition cy1 [deg.]", 255, 128, 128, 255, true, "Ignition degree cy 1", 100,
     &LiveValues::LiveIgnition, 1, 60, true, 60},
    {kDatalogIgnitionCyl2, "Ignition cy2 [deg.]", 255, 128, 128, 255, true, "Ignition degree cy 2", 100, nullptr,
     1, 60, false, 60},
    {kDatalogInjectionAngle, "Injection deg.", 255, 128, 128, 255, true, "Injection degree", 100, nullptr, 1, 650,
     false, 650},
    {kDatalogInjectionCyl1, "Injection cy1 [ms.]", 255, 255, 0, 0, true, "Injection pulse width cy 1", 10,
     &LiveValues::LiveInjection, 1, 15, true, 15},
    {kDatalogInjectionCyl2, "Injection cy2 [ms.]", 255, 255, 0, 0, true, "Injection pulse width cy 2", 10,
     nullptr, 1, 15, false, 15},
}};

// Every channel has its row, at its index (a row left out leaves the rows
// after it out of place, or an empty row at the end).
static_assert([] {
  for (int c = 0; c < kDatalogGraphChannels; ++c)
    if (kDatalogChannels[c].id != c || !kDatalogChannels[c].label) return false;
  return true;
}(), "the channel table has one row a channel, in channel order");

}  // namespace v9
