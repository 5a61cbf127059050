#pragma once
// The PC datalog's graph channels as a record keeps them: each value is
// kept times its channel's factor (a sample divided by the factor is the
// value the graphs show), and a live record takes the channel's live value
// (the channels the live frame has no value for stay 0). The live capture
// and the graphs read this one table.
#include "v9/core/FrameModel.h"

namespace v9 {

constexpr int kDatalogGraphChannels = 17;

struct DatalogChannelScale {
  int factor;
  float LiveValues::*live;  // none: 0 in a live record
};

inline constexpr DatalogChannelScale kDatalogChannelScales[kDatalogGraphChannels] = {
    {1, &LiveValues::LiveRpm},           // 0 engine speed
    {1, &LiveValues::LiveTps},           // 1 main throttle
    {1, nullptr},                        // 2 sub throttle
    {100, &LiveValues::LiveEct},         // 3 engine temperature
    {1, &LiveValues::LiveMap},           // 4 manifold pressure
    {3, &LiveValues::LiveIat},           // 5 intake air temperature
    {1, &LiveValues::LiveSpeed},         // 6 speed
    {1, nullptr},                        // 7 barometer
    {10, &LiveValues::LiveBattery},      // 8 battery
    {10, &LiveValues::LiveIgnitionPw},   // 9 ignition pulse width
    {10, &LiveValues::LiveAfrInternal},  // 10 internal AFR
    {10, &LiveValues::LiveAfrWideband},  // 11 wideband AFR
    {100, &LiveValues::LiveIgnition},    // 12 ignition advance, cylinder 1
    {100, nullptr},                      // 13 ignition advance, cylinder 2
    {100, nullptr},                      // 14 injection angle
    {10, &LiveValues::LiveInjection},    // 15 injection time, cylinder 1
    {10, nullptr},                       // 16 injection time, cylinder 2
};

}  // namespace v9
