/*
 * Converts the map step between its float value and the profile's whole hundredths, and gives a
 * new model its starting texts, trim points and enable flags.
 */
#include "v9/core/FrameModel.h"

#include <climits>
#include <cmath>

namespace v9 {

float IncDecStepFromProfile(int hundredths) { return static_cast<float>(hundredths) / 100.0f; }

int IncDecStepToProfile(float step) {
  // 0.29f is stored slightly low and gives about 28.999999 here; a plain cast would make it 28,
  // rounding makes it 29.
  const double hundredths = std::round(static_cast<double>(step) * 100.0);
  // NaN fails both limit comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(hundredths)) return 0;
  if (hundredths >= INT_MAX) return INT_MAX;
  if (hundredths <= INT_MIN) return INT_MIN;
  return static_cast<int>(hundredths);
}

bool IncDecStepFits(double step) {
  if (!std::isfinite(step)) return false;
  const double hundredths = std::round(step * 100.0);
  return hundredths >= INT_MIN && hundredths <= INT_MAX;
}

FrameModel::FrameModel() {
  static constexpr float kTrimRpm[9] = {1000, 2000, 5500, 9000, 9500, 10000, 11000, 12000, 13000};
  MapIncDecStep = 0.01f;
  EcuModelText = QStringLiteral("No Model Found.");
  EcuSerialText = QStringLiteral("None");
  for (auto& curve : ManualTrimPoints)
    for (int i = 0; i < 9; ++i) curve[i] = TrimPoint{kTrimRpm[i], 0};
  static constexpr int kEnable[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  std::copy(std::begin(kEnable), std::end(kEnable), ProcessEnableFlags);
}

FrameModel::~FrameModel() = default;

}  // namespace v9
