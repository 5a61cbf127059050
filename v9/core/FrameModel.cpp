#include "v9/core/FrameModel.h"

namespace v9 {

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
