#pragma once
// The live data frame into the live values.
#include <cstdint>

#include "v9/core/FrameModel.h"

namespace v9 {

// Decodes the payload of an accepted live frame (64 bytes) into the
// LiveValues, SystemWorkFlag and the manual trim curves' values, then sets
// LiveAfr from the sensor AfrMeterSource picks.
void DecodeLiveValues(const std::uint8_t* frame, FrameModel& f);

// The ECU's mode an accepted live frame tells (the link engine keeps it in
// EcuModeFlag).
bool LiveEcuMode(const std::uint8_t* frame);

}  // namespace v9
