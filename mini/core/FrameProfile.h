#pragma once
// The frame's values kept in the profile between runs: the "General"
// section (poll period, step, port, baud rate) and the "Datalogger"
// section (sample time, show flags and maxima of twelve channels).
namespace platform {
class Profile;
}

namespace mini {

class FrameModel;

// The channel names of the "Datalogger" keys, in key order.
extern const char* const kDatalogProfileChannels[12];

// Start-up: "delay" into MonitorInterval (5 when absent, 0 or below),
// "Map_IncDec" into MapIncDecStep, and the "Datalogger" values. "Comm" and
// "Buardrate" are not read.
void ReadFrameProfile(const platform::Profile& profile, FrameModel& frame);
// Close: every value back, in the order "Comm", "Buardrate", "delay",
// "Map_IncDec", then the "Datalogger" section.
void WriteFrameProfile(platform::Profile& profile, const FrameModel& frame);

}  // namespace mini
