#pragma once
// The defaults of each page's tables, one routine a table or set: the
// start-up fill uses them, and "&New" puts back those of the tab on show
// (the tab table names them).
#include "v9/core/ParameterImage.h"

namespace v9 {

void DefaultIgnitionTpsMapA(ParameterImage& p);
void DefaultIgnitionTpsMapB(ParameterImage& p);
void DefaultInjectionTpsMapA(ParameterImage& p);
void DefaultInjectionTpsMapB(ParameterImage& p);
void DefaultInjectionKpaMapA(ParameterImage& p);
void DefaultInjectionKpaMapB(ParameterImage& p);
void DefaultInjectionTimingMap(ParameterImage& p);
void DefaultEnrichmentSetA(ParameterImage& p);
void DefaultEnrichmentSetB(ParameterImage& p);
void DefaultTrimParameters(ParameterImage& p);
void DefaultTrimTuningSetA(ParameterImage& p);
void DefaultTrimTuningSetB(ParameterImage& p);
void DefaultQuickShifterMapA(ParameterImage& p);
void DefaultQuickShifterMapB(ParameterImage& p);
void DefaultSubThrottleMap(ParameterImage& p);

}  // namespace v9
