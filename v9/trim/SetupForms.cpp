#include "v9/trim/SetupForms.h"

#include "common/forms/EngineFields.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr FieldSpec kOffset{FieldForm::Offset, 0, 1000};

std::array<EngineEdit, kEngineEditCount> MakeEngineEdits() {
  std::vector<common::forms::FieldEdit> shared;
  common::forms::AddEngineStartEdits(shared);
  common::forms::AddTemperatureEdits(shared);
  common::forms::AddStartModeEdits(shared, 17, 29);
  shared.push_back({69, 13, kOffset});  // ignition 1
  shared.push_back({71, 14, kOffset});  // ignition 2
  shared.push_back({74, 15, kOffset});  // injection 1
  shared.push_back({76, 16, kOffset});  // injection 2
  Q_ASSERT(static_cast<int>(shared.size()) == kEngineEditCount);
  std::array<EngineEdit, kEngineEditCount> e{};
  for (int i = 0; i < kEngineEditCount; ++i) e[i] = {shared[i].editId, shared[i].valueIndex, shared[i].spec};
  return e;
}
}  // namespace

const std::array<EngineEdit, kEngineEditCount>& EngineEdits() {
  static const std::array<EngineEdit, kEngineEditCount> edits = MakeEngineEdits();
  return edits;
}

EngineParamForm LoadEngineParamForm(const FrameModel& frame) {
  EngineParamForm form;
  const auto& edits = EngineEdits();
  for (int i = 0; i < kEngineEditCount; ++i)
    form.texts[i] = FieldText(edits[i].spec.form, frame.EngineParams[edits[i].paramIndex]);
  for (int i = 0; i < kProcessFlagCount; ++i) form.ticks[i] = frame.ProcessEnableFlags[i] == 1;
  return form;
}

void StoreEngineParamForm(const EngineParamForm& form, FrameModel& frame) {
  const auto& edits = EngineEdits();
  for (int i = 0; i < kEngineEditCount; ++i)
    frame.EngineParams[edits[i].paramIndex] = FieldValue(edits[i].spec, form.texts[i]);
  for (int i = 0; i < kProcessFlagCount; ++i) frame.ProcessEnableFlags[i] = form.ticks[i] ? 1 : 0;
}

namespace {
using Field = std::int32_t ParameterImage::*;
// The four voltage fields and the four Sw-Mode fields by index.
constexpr Field kVoltageFields[4] = {&ParameterImage::TpsVoltMin, &ParameterImage::TpsVoltMax,
                                     &ParameterImage::SubTpsVoltMin, &ParameterImage::SubTpsVoltMax};
constexpr Field kSwitchFields[4] = {&ParameterImage::LaunchControlRpm, &ParameterImage::PitLaneSpeed,
                                    &ParameterImage::ShiftLightRpm, &ParameterImage::VvaRpm};

// The field of an index among four (the last for any index outside
// them), of a changeable or a read-only image.
template <class Image>
auto& FieldAt(Image& image, const Field (&fields)[4], int index) {
  return image.*fields[index >= 0 && index < 3 ? index : 3];
}
}  // namespace

std::int32_t& VoltageField(ParameterImage& image, int index) { return FieldAt(image, kVoltageFields, index); }

FieldSpec VoltageSpec(int index) {
  return {FieldForm::Hundredths, 0, index % 2 == 0 ? 500 : 1500};
}

QString VoltageText(const ParameterImage& image, int index) {
  return FieldText(FieldForm::Hundredths, FieldAt(image, kVoltageFields, index));
}

void StoreVoltageText(ParameterImage& image, int index, const QString& text) {
  VoltageField(image, index) = FieldValue(VoltageSpec(index), text);
}

AccelForm LoadAccelForm(const ParameterImage& image) {
  const std::int32_t* a = image.AccelerationParams;
  AccelForm form;
  form.mode1Ticked = a[kAccelMode] == 0;
  form.mode2Ticked = !form.mode1Ticked;
  form.mainRatio = FieldText(FieldForm::Integer, a[kAccelMainRatio]);
  form.timebase = FieldText(FieldForm::Integer, a[kAccelTimebase]);
  form.gapTime = FieldText(FieldForm::Integer, a[kAccelGapTime]);
  for (int k = 0; k < kAccelInjectionCount; ++k)
    form.injection[k] = FieldText(FieldForm::Hundredths, a[kAccelInjectionFirst + k]);
  return form;
}

void StoreAccelForm(const AccelForm& form, ParameterImage& image) {
  std::int32_t* a = image.AccelerationParams;
  if (form.mode1Ticked && !form.mode2Ticked)
    a[kAccelMode] = 0;
  else if (!form.mode1Ticked && form.mode2Ticked)
    a[kAccelMode] = 1;
  a[kAccelMainRatio] = FieldValue({FieldForm::Integer, 0, 50}, form.mainRatio);
  a[kAccelTimebase] = FieldValue({FieldForm::Integer, 0, 100}, form.timebase);
  a[kAccelGapTime] = FieldValue({FieldForm::Integer, 100, 500}, form.gapTime);
  for (int k = 0; k < kAccelInjectionCount; ++k)
    a[kAccelInjectionFirst + k] = FieldValue({FieldForm::Hundredths, 0, 500}, form.injection[k]);
}

FieldSpec SwitchSpec(int index) {
  static constexpr FieldSpec kSpecs[kSwitchEditCount] = {
      {FieldForm::Integer, 3000, 13000},
      {FieldForm::Integer, 30, 100},
      {FieldForm::Integer, 0, 18000},
      {FieldForm::Integer, 1000, 18000},
  };
  return kSpecs[index];
}

SwitchModeForm LoadSwitchModeForm(const ParameterImage& image, SwitchModeForm shown) {
  SwitchModeForm form = shown;
  if (image.SwitchMode == 0) {
    form.mapTicked = true;
    form.launchTicked = false;
  } else if (image.SwitchMode == 1) {
    form.mapTicked = false;
    form.launchTicked = true;
  }
  for (int i = 0; i < kSwitchEditCount; ++i)
    form.texts[i] = FieldText(FieldForm::Integer, FieldAt(image, kSwitchFields, i));
  return form;
}

void StoreSwitchModeForm(const SwitchModeForm& form, ParameterImage& image) {
  if (form.mapTicked)
    image.SwitchMode = 0;
  else if (form.launchTicked)
    image.SwitchMode = 1;
  for (int i = 0; i < kSwitchEditCount; ++i) FieldAt(image, kSwitchFields, i) = FieldValue(SwitchSpec(i), form.texts[i]);
}

}  // namespace v9
