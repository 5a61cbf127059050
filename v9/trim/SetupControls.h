#pragma once
// The run-time controls of the setup dialogs come from the shared forms.
#include "common/forms/widgets/SetupControls.h"

namespace v9 {

using common::forms::DluX;
using common::forms::DluY;
using common::forms::LimitTypedChars;
using common::forms::SetupControls;
using common::forms::TahomaFont;
using common::forms::TemplateButton;

}  // namespace v9
