#pragma once
// Boxes answered as a tuner who presses Enter answers them: with the
// button the box makes its default (its first button when it names none).
#include <vector>

#include "platform/widgets/Dialogs.h"

namespace testsupport {

class DefaultAnswers {
 public:
  DefaultAnswers() {
    platform::SetBoxHandlerForTest([this](const platform::BoxRequest& r) {
      boxes.push_back(r);
      if (r.defaultAnswer) return r.defaultAnswer;
      return r.buttons == platform::BoxButtons::YesNo || r.buttons == platform::BoxButtons::YesNoCancel
                 ? static_cast<int>(platform::IDYES)
                 : r.buttons == platform::BoxButtons::RetryCancel ? static_cast<int>(platform::IDRETRY)
                                                                  : static_cast<int>(platform::IDOK);
    });
  }
  ~DefaultAnswers() { platform::SetBoxHandlerForTest(nullptr); }
  DefaultAnswers(const DefaultAnswers&) = delete;
  DefaultAnswers& operator=(const DefaultAnswers&) = delete;

  std::vector<platform::BoxRequest> boxes;
};

}  // namespace testsupport
