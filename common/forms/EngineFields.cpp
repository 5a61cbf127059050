#include "common/forms/EngineFields.h"

namespace common::forms {

void AddEngineStartEdits(std::vector<FieldEdit>& edits) {
  edits.push_back({3, 0, HundredthsUpTo(3000)});   // injection pulse width max
  edits.push_back({5, 1, HundredthsUpTo(500)});    // ignition pulse width by battery voltage
  edits.push_back({7, 2, HundredthsUpTo(500)});    // injection pulse width by battery voltage
  edits.push_back({10, 3, HundredthsUpTo(1500)});  // start-injection pulse width
  edits.push_back({12, 4, IntegerUpTo(3000)});     // start injection off above rpm
  edits.push_back({14, 5, IntegerUpTo(60)});       // start injection off after seconds
}

void AddTemperatureEdits(std::vector<FieldEdit>& edits) {
  edits.push_back({22, 10, IntegerUpTo(140)});  // fan on
  edits.push_back({24, 12, IntegerUpTo(150)});  // coolant lamp on
}

void AddStartModeEdits(std::vector<FieldEdit>& edits, int mode1Word, int mode2Word) {
  for (int k = 0; k < 6; ++k) edits.push_back({33 + k, mode1Word + k, IntegerUpTo(120)});         // time off
  for (int k = 0; k < 6; ++k) edits.push_back({40 + k, mode1Word + 6 + k, HundredthsUpTo(1500)});  // injection
  for (int k = 0; k < 6; ++k) edits.push_back({54 + k, mode2Word + k, IntegerUpTo(120)});
  for (int k = 0; k < 6; ++k) edits.push_back({61 + k, mode2Word + 6 + k, HundredthsUpTo(1500)});
}

}  // namespace common::forms
