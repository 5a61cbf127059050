#include "mini/trim/SetupMainFields.h"

#include "mini/core/ParameterImage.h"

namespace mini {

namespace {

using common::forms::FieldEdit;
using common::forms::FieldForm;
using common::forms::FieldSpec;

constexpr FieldSpec H(int hi) { return {FieldForm::Hundredths, 0, hi}; }
constexpr FieldSpec I(int hi) { return {FieldForm::Integer, 0, hi}; }

// EngineParams: 0..7 words 0..7, 10 the fan, 12 the lamp, 13..18 and
// 19..24 the Mode 1 rows, 25..30 and 31..36 the Mode 2 rows.
std::array<FieldEdit, kMainParamEditCount> MakeMainEdits() {
  std::array<FieldEdit, kMainParamEditCount> e{};
  int n = 0;
  auto add = [&](int id, int index, FieldSpec spec) { e[n++] = {id, index, spec}; };
  add(3, 0, H(3000));   // injection pulse width max
  add(5, 1, H(500));    // ignition pulse width by battery voltage
  add(7, 2, H(500));    // injection pulse width by battery voltage
  add(10, 3, H(1500));  // start-injection pulse width
  add(12, 4, I(3000));  // start injection off above rpm
  add(14, 5, I(60));    // start injection off after seconds
  add(17, 6, I(1000));  // idle: add injection below rpm
  add(19, 7, H(1500));  // idle: injection time to add
  add(22, 10, I(140));  // fan on
  add(24, 12, I(150));  // coolant lamp on
  for (int k = 0; k < 6; ++k) add(33 + k, 13 + k, I(120));   // Mode 1 time off
  for (int k = 0; k < 6; ++k) add(40 + k, 19 + k, H(1500));  // Mode 1 injection
  for (int k = 0; k < 6; ++k) add(54 + k, 25 + k, I(120));   // Mode 2 time off
  for (int k = 0; k < 6; ++k) add(61 + k, 31 + k, H(1500));  // Mode 2 injection
  return e;
}

constexpr FieldEdit kAcceleration{3, 1, {FieldForm::Integer, 0, 50}};

}  // namespace

std::span<const FieldEdit> MainParamEdits() {
  static const std::array<FieldEdit, kMainParamEditCount> edits = MakeMainEdits();
  return edits;
}

const FieldEdit& AccelerationEdit() { return kAcceleration; }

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
