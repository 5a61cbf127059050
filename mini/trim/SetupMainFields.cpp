/*
 * Turns engine parameters into edit texts and back through the shared field rules. Loading and
 * storing use the same rule table, so a text returns to the parameter it came from.
 */
#include "mini/trim/SetupMainFields.h"

#include "mini/core/ParameterImage.h"
#include "mini/core/ValueRanges.h"

namespace mini {

namespace {

using common::forms::FieldEdit;
using common::forms::FieldForm;

constexpr FieldEdit kAcceleration{3, 1, {FieldForm::Integer, kNeedleAccelerationRange.min, kNeedleAccelerationRange.max}};

}  // namespace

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
  // The shared loader takes a list of rules and an array of texts; here both have one element,
  // hence the address of a single string.
  common::forms::LoadFieldTexts({&kAcceleration, 1}, image.EngineParamsExtra, &text);
  return text;
}

void StoreAccelerationText(const QString& text, ParameterImage& image) {
  common::forms::StoreFieldTexts({&kAcceleration, 1}, &text, image.EngineParamsExtra);
}

}  // namespace mini
