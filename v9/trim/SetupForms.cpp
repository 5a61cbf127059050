/*
 * Moves values between the frame's integer fields and the texts and ticks of the setup dialogs.
 * Each load formats the stored integers, and the matching store parses the texts against a form
 * and range before writing them back. The functions keep no state between calls apart from the
 * constant edit table, so a dialog loads a form, lets the user change it and hands it back to the
 * store.
 */
#include "v9/trim/SetupForms.h"

#include "v9/core/FrameModel.h"
#include "v9/core/ValueRanges.h"

namespace v9 {

namespace {
// The shared order is kept, because a form's texts are matched to their edits by position alone.
std::array<EngineEdit, kEngineEditCount> MakeEngineEdits() {
  const auto shared = EngineParamEdits();
  Q_ASSERT(static_cast<int>(shared.size()) == kEngineEditCount);
  std::array<EngineEdit, kEngineEditCount> e{};
  for (int i = 0; i < kEngineEditCount; ++i) e[i] = {shared[i].editId, shared[i].valueIndex, shared[i].spec};
  return e;
}
}  // namespace

// The table is built on the first call and reused afterwards, so the returned reference stays
// valid.
const std::array<EngineEdit, kEngineEditCount>& EngineEdits() {
  static const std::array<EngineEdit, kEngineEditCount> edits = MakeEngineEdits();
  return edits;
}

// A process box is ticked for a flag of exactly 1. A flag of 2 therefore loads as clear and goes
// back as 0 when the form is stored.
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
  // Indexes 0 to 2 pick their own field and everything else picks the last, so -1 and 7 both reach
  // element 3 and the array is never read out of bounds.
  return image.*fields[index >= 0 && index < 3 ? index : 3];
}
}  // namespace

std::int32_t& VoltageField(ParameterImage& image, int index) { return FieldAt(image, kVoltageFields, index); }

// Minimum and maximum fields alternate in the field table, so indexes 0 and 2 take the minimum
// range and 1 and 3 the maximum one.
FieldSpec VoltageSpec(int index) {
  const HeldRange range = index % 2 == 0 ? kTpsVoltMinRange : kTpsVoltMaxRange;
  return {FieldForm::Hundredths, range.min, range.max};
}

QString VoltageText(const ParameterImage& image, int index) {
  return FieldText(FieldForm::Hundredths, FieldAt(image, kVoltageFields, index));
}

void StoreVoltageText(ParameterImage& image, int index, const QString& text) {
  VoltageField(image, index) = FieldValue(VoltageSpec(index), text);
}

// Mode 0 ticks the first box and any other value the second, so exactly one is ticked after a
// load. Word 3 of the parameters has no control and is left alone by both load and store.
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

// The mode changes only when exactly one box is ticked; with both or neither, the stored mode
// stays. A mode of 5 loads as the second box and is written back as 1.
void StoreAccelForm(const AccelForm& form, ParameterImage& image) {
  std::int32_t* a = image.AccelerationParams;
  if (form.mode1Ticked && !form.mode2Ticked)
    a[kAccelMode] = 0;
  else if (!form.mode1Ticked && form.mode2Ticked)
    a[kAccelMode] = 1;
  const auto spec = [](FieldForm form, HeldRange range) { return FieldSpec{form, range.min, range.max}; };
  a[kAccelMainRatio] = FieldValue(spec(FieldForm::Integer, kAccelMainRatioRange), form.mainRatio);
  a[kAccelTimebase] = FieldValue(spec(FieldForm::Integer, kAccelTimebaseRange), form.timebase);
  a[kAccelGapTime] = FieldValue(spec(FieldForm::Integer, kAccelGapTimeRange), form.gapTime);
  for (int k = 0; k < kAccelInjectionCount; ++k)
    a[kAccelInjectionFirst + k] = FieldValue(spec(FieldForm::Hundredths, kAccelInjectionRange), form.injection[k]);
}

// The index must be 0 to 3: unlike the field lookup, the table here has no fallback for other
// values.
FieldSpec SwitchSpec(int index) {
  static constexpr FieldSpec kSpecs[kSwitchEditCount] = {
      {FieldForm::Integer, kLaunchControlRange.min, kLaunchControlRange.max},
      {FieldForm::Integer, kPitLaneSpeedRange.min, kPitLaneSpeedRange.max},
      {FieldForm::Integer, kShiftLightRange.min, kShiftLightRange.max},
      {FieldForm::Integer, kVvaRange.min, kVvaRange.max},
  };
  return kSpecs[index];
}

// The ticks start from what is shown and are overwritten only for modes 0 and 1, while the four
// texts are always reloaded from the image.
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

// The map tick is tested first and wins if both are set. With neither set the stored mode
// survives, so a value that the load could not show is not lost.
void StoreSwitchModeForm(const SwitchModeForm& form, ParameterImage& image) {
  if (form.mapTicked)
    image.SwitchMode = 0;
  else if (form.launchTicked)
    image.SwitchMode = 1;
  for (int i = 0; i < kSwitchEditCount; ++i) FieldAt(image, kSwitchFields, i) = FieldValue(SwitchSpec(i), form.texts[i]);
}

}  // namespace v9
