// "Setup parameter..." in the assembled program.
#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/PageInterface.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsMainDlg.h"

namespace v9 {
namespace {

// Starts the program with its window hidden, triggers the parameter command and answers the modal
// dialog from a handler instead of a user. The handler types one value and accepts; the test then
// reads it back from the frame's EngineParams.
class SetupCommand : public ProgramUnderTest {};

TEST_F(SetupCommand, TheMenuItemOpensTheEngineParameterDialogWhoseOkStores) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QAction* item = frame->Action(v9res::ID_SETUP_PARAMETER);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  int opened = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* dlg = dynamic_cast<CMsMainDlg*>(&d);
    // Another dialog is turned away uncounted, so opened stays 0 and the test fails.
    if (!dlg) return static_cast<int>(QDialog::Rejected);
    ++opened;
    dlg->EditFor(22)->setText("95");  // fan on above 95 degrees
    dlg->accept();
    return dlg->result();
  });
  item->trigger();
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(frame->EngineParams[10], 95);
}

}  // namespace
}  // namespace v9
