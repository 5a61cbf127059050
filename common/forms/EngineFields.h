#pragma once
// The edits of the engine parameter page that both programs' "Parameter
// setup..." dialogs show alike: the same control ids, forms and ranges;
// each program says which EngineParams word an edit stores to where the
// two differ, and adds its own edits between them.
#include <vector>

#include "common/forms/FieldRules.h"

namespace common::forms {

constexpr FieldSpec HundredthsUpTo(std::int32_t hi) { return {FieldForm::Hundredths, 0, hi}; }
constexpr FieldSpec IntegerUpTo(std::int32_t hi) { return {FieldForm::Integer, 0, hi}; }

// Injection pulse width max, ignition and injection pulse width by
// battery voltage, start-injection pulse width, start injection off above
// rpm and after seconds: edits 3, 5, 7, 10, 12, 14 on words 0..5.
void AddEngineStartEdits(std::vector<FieldEdit>& edits);
// Fan on (edit 22, word 10) and coolant lamp on (edit 24, word 12).
void AddTemperatureEdits(std::vector<FieldEdit>& edits);
// The start-injection tables by engine temperature: Mode 1 time off (edits
// 33..38) and injection (40..45) from word mode1Word, Mode 2 time off
// (54..59) and injection (61..66) from word mode2Word.
void AddStartModeEdits(std::vector<FieldEdit>& edits, int mode1Word, int mode2Word);

}  // namespace common::forms
