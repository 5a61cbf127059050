#pragma once
// The fields of the "Parameter setup..." dialog without its window: which
// edit shows which engine parameter, in which form and within which range
// a store keeps it. Page "Main parameter" edits EngineParams, page
// "Acceleration" the needle-acceleration count.
#include <QString>
#include <array>
#include <span>

#include "common/forms/FieldRules.h"
#include "mini/core/ValueRanges.h"

namespace mini {

struct ParameterImage;

inline constexpr int kMainParamEditCount = 34;
// The edits of page "Main parameter" (MainParamEdits) hold
// kMainParamEditCount texts.

using MainParamTexts = std::array<QString, kMainParamEditCount>;
MainParamTexts LoadMainParamTexts(const ParameterImage& image);
void StoreMainParamTexts(const MainParamTexts& texts, ParameterImage& image);
QString LoadAccelerationText(const ParameterImage& image);
void StoreAccelerationText(const QString& text, ParameterImage& image);

}  // namespace mini
