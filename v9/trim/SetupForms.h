#pragma once
// The window-free side of the setup dialogs (engine parameters, voltage
// input, rev limiter, acceleration, switch mode): the text form and range
// of every field, and the moves between the dialogs' control texts and the
// frame's fields, with the clamps applied when a value is stored.
#include <QString>
#include <array>
#include <cstdint>

#include "common/forms/FieldRules.h"
#include "v9/core/ValueRanges.h"

namespace v9 {

class FrameModel;
struct ParameterImage;

using common::forms::ClampField;
using common::forms::FieldForm;
using common::forms::FieldSpec;
using common::forms::FieldText;
using common::forms::FieldValue;

// ---- Engine parameters ---------------------------------------------------

// One edit of the engine parameter dialog: its control id, the EngineParams
// word it edits and its form and range.
struct EngineEdit {
  int editId;
  int paramIndex;
  FieldSpec spec;
};
constexpr int kEngineEditCount = 36;
constexpr int kProcessFlagCount = 10;
// The edits in the order they are stored (the offsets last).
const std::array<EngineEdit, kEngineEditCount>& EngineEdits();

// What the engine parameter dialog's controls hold.
struct EngineParamForm {
  std::array<QString, kEngineEditCount> texts;  // in the order of EngineEdits()
  std::array<bool, kProcessFlagCount> ticks{};  // the "Enable Process" boxes
};
EngineParamForm LoadEngineParamForm(const FrameModel& frame);
void StoreEngineParamForm(const EngineParamForm& form, FrameModel& frame);

// ---- Voltage input -------------------------------------------------------

// Edits 7, 8, 11 and 12: TpsVoltMin, TpsVoltMax, SubTpsVoltMin, SubTpsVoltMax.
constexpr int kVoltageEditCount = 4;
constexpr int kVoltageEditIds[kVoltageEditCount] = {7, 8, 11, 12};
std::int32_t& VoltageField(ParameterImage& image, int index);
FieldSpec VoltageSpec(int index);
QString VoltageText(const ParameterImage& image, int index);
void StoreVoltageText(ParameterImage& image, int index, const QString& text);

// ---- Rev limiter ---------------------------------------------------------

constexpr FieldSpec kRevLimitSpec{FieldForm::Integer, kRevLimitRange.min, kRevLimitRange.max};

// ---- Acceleration --------------------------------------------------------

// AccelerationParams words the dialog edits.
constexpr int kAccelMode = 0, kAccelMainRatio = 1, kAccelTimebase = 2, kAccelGapTime = 4,
              kAccelInjectionFirst = 5;
constexpr int kAccelInjectionCount = 7;

struct AccelForm {
  bool mode1Ticked = false;  // check box 3
  bool mode2Ticked = false;  // check box 7
  QString mainRatio;         // edit 5
  QString timebase;          // edit 9
  QString gapTime;           // edit 11
  std::array<QString, kAccelInjectionCount> injection;  // edits 20..26
};
AccelForm LoadAccelForm(const ParameterImage& image);
void StoreAccelForm(const AccelForm& form, ParameterImage& image);

// ---- Switch mode ---------------------------------------------------------

constexpr int kSwitchEditCount = 4;  // launch control, pit lane, shift light, VVA
struct SwitchModeForm {
  bool mapTicked = false;     // "Sw-Mode select to Map1 and Map2"
  bool launchTicked = false;  // "Sw-Mode select to Launch control and Pit lane"
  std::array<QString, kSwitchEditCount> texts;  // edits 6, 9, 12, 15
};
FieldSpec SwitchSpec(int index);
// `shown` is what the radio buttons show before loading (both clear when
// the dialog opens); a SwitchMode other than 0 or 1 leaves them so.
SwitchModeForm LoadSwitchModeForm(const ParameterImage& image, SwitchModeForm shown = {});
void StoreSwitchModeForm(const SwitchModeForm& form, ParameterImage& image);

}  // namespace v9
