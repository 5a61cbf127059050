// What the test programs' main does with a box, a modal dialog or a file
// dialog that no test expects: the running test fails there and then with
// what the box said, and the program goes on as if Esc had closed it.
#include <QDialog>
#include <QTimer>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"

namespace platform {
namespace {

struct BoxCase {
  BoxButtons buttons;
  int answer;  // what Esc gives
};

TEST(UnexpectedBox, FailsTheTestNamingTheBoxAndAnswersAsEscWould) {
  // A box with only OK has no Cancel, so Esc gives OK; Yes/No gives No, and the sets that have
  // Cancel give Cancel.
  for (const BoxCase& c : {BoxCase{BoxButtons::Ok, IDOK}, BoxCase{BoxButtons::OkCancel, IDCANCEL},
                           BoxCase{BoxButtons::YesNo, IDNO}, BoxCase{BoxButtons::YesNoCancel, IDCANCEL},
                           BoxCase{BoxButtons::RetryCancel, IDCANCEL}}) {
    int answer = 0;
    // The macro catches the failure raised inside its statement and passes if there is exactly
    // one, non-fatal, that contains the text; without it the failure would count against this
    // test.
    EXPECT_NONFATAL_FAILURE(
        answer = MessageBox(nullptr, "Flash memory write error, Please retry again.",
                            "QueltECM v9 < Communication error >", c.buttons, BoxIcon::Error),
        "Unexpected box \"QueltECM v9 < Communication error >\": Flash memory write error, Please "
        "retry again.");
    EXPECT_EQ(answer, c.answer) << static_cast<int>(c.buttons);
  }
}

TEST(UnexpectedBox, ABoxRaisedFromTheEventLoopFailsTheTestAtOnce) {
  // Set only after MessageBox has returned, so it also proves that the box did not stay open and
  // block. The wait stands inside the macro because the failure must be raised while the macro is
  // catching.
  bool answered = false;
  EXPECT_NONFATAL_FAILURE(
      {
        QTimer::singleShot(0, [&] {
          MessageBox(nullptr, "No response from hardware, Please retry again.", "Error");
          answered = true;
        });
        static_cast<void>(QTest::qWaitFor([&] { return answered; }, 60000));
      },
      "Unexpected box \"Error\": No response from hardware, Please retry again.");
  EXPECT_TRUE(answered);
}

TEST(UnexpectedBox, ATestsOwnHandlerAnswersInsteadAndTheDefaultComesBackAfterIt) {
  {
    // The recorder answers only while it lives; after this scope the same call has to fail the
    // test again.
    testsupport::BoxRecorder boxes(IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Overwrite?", "Save", BoxButtons::YesNo), IDYES);
    // An assert, because the next line reads the first element and needs it to be there.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Overwrite?");
  }
  EXPECT_NONFATAL_FAILURE(MessageBox(nullptr, "Overwrite?", "Save", BoxButtons::YesNo),
                          "Unexpected box \"Save\": Overwrite?");
}

TEST(UnexpectedBox, AModalDialogFailsTheTestNamingItAndIsRejected) {
  QDialog dialog;
  dialog.setWindowTitle("Datalogger setup");
  // -1 is neither Accepted nor Rejected, so the result checked below must have been set by
  // RunModal.
  int result = -1;
  EXPECT_NONFATAL_FAILURE(result = RunModal(dialog),
                          "Unexpected modal dialog \"Datalogger setup\" (QDialog)");
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(UnexpectedBox, AFileDialogFailsTheTestNamingItAndIsCancelled) {
  // Starts non-empty, so that the empty name below can only come from the cancelled dialog.
  QString chosen = "x";
  EXPECT_NONFATAL_FAILURE(chosen = GetOpenFileName(nullptr, "Open", "Main Files (*.cfg)", "cfg"),
                          "Unexpected open file dialog \"Open\"");
  EXPECT_TRUE(chosen.isEmpty());
  EXPECT_NONFATAL_FAILURE(GetSaveFileName(nullptr, "Save As", "Log Files (*.log)", "log"),
                          "Unexpected save file dialog \"Save As\"");
}

}  // namespace
}  // namespace platform
