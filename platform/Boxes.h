#pragma once
// What a message box asks: its icon, its buttons and the answers they give.
// The boxes themselves are shown by platform/widgets/Dialogs.h.
#include <QString>

namespace platform {

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum BoxResult { IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7 };

struct BoxRequest {
  QString title;
  QString text;
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
  // The answer of the button that Enter presses; 0: the box's first button.
  int defaultAnswer = 0;
};

}  // namespace platform
