#pragma once
// The frame's values kept in the profile between runs: the "General"
// section (poll period, step, port, baud rate) and the "Datalogger"
// section (sample time, show flags and maxima of twelve channels).
#include <QString>
#include <optional>

#include "mini/core/EcuPages.h"

namespace platform {
class Profile;
}

namespace mini {

class FrameModel;

// The channel names of the "Datalogger" keys, in key order.
extern const char* const kDatalogProfileChannels[12];

// Start-up: "delay" into MonitorInterval (5 when absent, 0 or below),
// "Map_IncDec" into MapIncDecStep, "PageCommit" into PageCommit, and the
// "Datalogger" values. "Comm" and "Buardrate" are not read.
void ReadFrameProfile(const platform::Profile& profile, FrameModel& frame);
// Eight hex digits as the four commit bytes, first byte first; nothing
// for any other text.
std::optional<PageCommitCode> ParsePageCommit(const QString& text);

// Close: every value back (but "PageCommit", which only the user sets), in the order "Comm", "Buardrate", "delay",
// "Map_IncDec", then the "Datalogger" section.
void WriteFrameProfile(platform::Profile& profile, const FrameModel& frame);

}  // namespace mini
