#include "mini/trim/SetupMainFields.h"

#include "common/forms/EngineFields.h"
#include "mini/core/ParameterImage.h"

namespace mini {

namespace {

using common::forms::FieldEdit;
using common::forms::FieldForm;

// EngineParams: 0..7 words 0..7, 10 the fan, 12 the lamp, 13..18 and
// 19..24 the Mode 1 rows, 25..30 and 31..36 the Mode 2 rows.
std::vector<FieldEdit> MakeMainEdits() {
  std::vector<FieldEdit> e;
  common::forms::AddEngineStartEdits(e);
  e.push_back({17, 6, common::forms::IntegerUpTo(1000)});     // idle: add injection below rpm
  e.push_back({19, 7, common::forms::HundredthsUpTo(1500)});  // idle: injection time to add
  common::forms::AddTemperatureEdits(e);
  common::forms::AddStartModeEdits(e, 13, 25);
  Q_ASSERT(static_cast<int>(e.size()) == kMainParamEditCount);
  return e;
}

constexpr FieldEdit kAcceleration{3, 1, {FieldForm::Integer, 0, 50}};

}  // namespace

std::span<const FieldEdit> MainParamEdits() {
  static const std::vector<FieldEdit> edits = MakeMainEdits();
  return edits;
}

MainParamTexts LoadMainParamTexts(const ParameterImage& image) {
  MainParamTexts texts;
  common::forms::LoadFieldTexts(MainParamEdits(), image.EngineParams, texts.data());
  return texts;
}

void StoreMainParamTexts(const MainParamTexts& texts, ParameterImage& image) {
  common::forms::StoreFieldTexts(MainParamEdits(), texts.data(), image.EngineParams);
}

QString LoadAccelerationText(const ParameterImage& image) {
  QString text;
  common::forms::LoadFieldTexts({&kAcceleration, 1}, image.EngineParamsExtra, &text);
  return text;
}

void StoreAccelerationText(const QString& text, ParameterImage& image) {
  common::forms::StoreFieldTexts({&kAcceleration, 1}, &text, image.EngineParamsExtra);
}

}  // namespace mini
