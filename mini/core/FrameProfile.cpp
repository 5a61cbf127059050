/*
 * Moves the frame's values between the profile and the model. Reading replaces the model's
 * starting values and corrects what it finds, so absent keys also change the model. Writing stores
 * the model's values as they stand, so a write before the first read would overwrite the saved
 * settings.
 */
#include "mini/core/FrameProfile.h"

#include <cmath>

#include "mini/core/FrameModel.h"
#include "platform/Profile.h"

namespace mini {

// The position is the index into ShowHide and Max, and the text is part of the saved key: a
// renamed entry loses its stored value.
const char* const kDatalogProfileChannels[12] = {"Rpm", "Tps", "Map",  "Ect",  "Iat",  "Afr",
                                                 "Ve",  "Batt", "IGNd", "IGNp", "INJd", "INJp"};

namespace {
// Built during static initialisation, so no other file's static initialiser may call the read or
// write below.
const QString kGeneral = QStringLiteral("General");
const QString kDatalogger = QStringLiteral("Datalogger");
QString ShowKey(int i) { return QStringLiteral("ShowHide_") + QLatin1String(kDatalogProfileChannels[i]); }
QString MaxKey(int i) { return QStringLiteral("Max") + QLatin1String(kDatalogProfileChannels[i]); }
}  // namespace

void ReadFrameProfile(const platform::Profile& profile, FrameModel& frame) {
  const int delay = profile.GetProfileInt(kGeneral, QStringLiteral("delay"), 0);
  // A period of 0 or less would stop the link's tick for good.
  frame.MonitorInterval = delay > 0 ? delay : 5;

  // The step is kept in hundredths: restored exactly, saved to the nearest.
  frame.MapIncDecStep = profile.GetProfileInt(kGeneral, QStringLiteral("Map_IncDec"), 0) / 100.0;

  // Text that does not parse clears any code already in the model.
  frame.PageCommit = ParsePageCommit(profile.GetProfileString(kGeneral, QStringLiteral("PageCommit")));

  auto& d = frame.DatalogProfile;
  d.SampleTime = profile.GetProfileInt(kDatalogger, QStringLiteral("SampleTime"), 0);
  for (int i = 0; i < FrameModel::kChannelsInProfile; ++i) {
    // An absent key hides the channel, although a new model shows it.
    d.ShowHide[i] = profile.GetProfileInt(kDatalogger, ShowKey(i), 0) != 0 ? 1 : 0;
    const int max = profile.GetProfileInt(kDatalogger, MaxKey(i), 0);
    // Absent, negative and small maxima all become 5; 4 gives 5, 130 stays.
    d.Max[i] = max < 5 ? 5 : max;
  }
}

std::optional<PageCommitCode> ParsePageCommit(const QString& text) {
  const QString t = text.trimmed();
  if (t.size() != 8) return std::nullopt;
  PageCommitCode code{};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const QString pair = t.mid(2 * i, 2);
    const uint v = pair.toUInt(&ok, 16);
    // toUInt alone would accept a sign, taking "+5" as 5, so both characters must be letters or
    // digits.
    if (!ok || !pair[0].isLetterOrNumber() || !pair[1].isLetterOrNumber()) return std::nullopt;
    code[static_cast<size_t>(i)] = static_cast<std::uint8_t>(v);
  }
  return code;
}

void WriteFrameProfile(platform::Profile& profile, const FrameModel& frame) {
  profile.WriteProfileInt(kGeneral, QStringLiteral("Comm"), frame.PortIndex);
  profile.WriteProfileInt(kGeneral, QStringLiteral("Buardrate"), frame.BaudRate);
  profile.WriteProfileInt(kGeneral, QStringLiteral("delay"), frame.MonitorInterval);
  // Rounding matters: 0.29 * 100 falls just below 29 in binary, and a plain cast would store 28.
  profile.WriteProfileInt(kGeneral, QStringLiteral("Map_IncDec"), static_cast<int>(std::lround(frame.MapIncDecStep * 100)));
  const auto& d = frame.DatalogProfile;
  profile.WriteProfileInt(kDatalogger, QStringLiteral("SampleTime"), d.SampleTime);
  for (int i = 0; i < FrameModel::kChannelsInProfile; ++i) {
    profile.WriteProfileInt(kDatalogger, ShowKey(i), d.ShowHide[i] ? 1 : 0);
    profile.WriteProfileInt(kDatalogger, MaxKey(i), d.Max[i]);
  }
  profile.Sync();
}

}  // namespace mini
