#pragma once
// The run-time controls of the setup dialogs come from the shared forms.
#include "common/forms/widgets/SetupControls.h"

namespace v9 {

using forms::DluX;
using forms::DluY;
using forms::LimitTypedChars;
using forms::SetupControls;
using forms::TahomaFont;
using forms::TemplateButton;

}  // namespace v9
