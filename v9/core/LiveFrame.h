#pragma once
// The live data frame into the live values.
#include <cstdint>

#include "v9/core/FrameModel.h"

namespace v9 {

// Decodes the payload of an accepted live frame (64 bytes) into the
// LiveValues, SystemWorkFlag, the manual trim curves' values and
// EcuModeFlag, then sets LiveAfr from the sensor AfrMeterSource picks.
void DecodeLiveValues(const std::uint8_t* frame, FrameModel& f);

}  // namespace v9
