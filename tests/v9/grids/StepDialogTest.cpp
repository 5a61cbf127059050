// The step dialog: one text of at most six characters.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/grids/CTBFillDlg.h"

namespace {

// Answers RunModal with `answer` for as long as it lives.
class ModalAnswer {
 public:
  // The handler is global and keeps its own copy of the function. The cast holds only while the
  // modal dialogs opened are CTBFillDlg, so keep the object's scope narrow.
  explicit ModalAnswer(std::function<int(v9::CTBFillDlg&)> answer) {
    platform::SetModalHandlerForTest(
        [answer](QDialog& d) { return answer(static_cast<v9::CTBFillDlg&>(d)); });
  }
  // Without this reset, later dialogs would still be answered by this test's function.
  ~ModalAnswer() { platform::SetModalHandlerForTest(nullptr); }
};

// The result stays 0 if OK was refused, so the return value also tells whether the dialog accepted
// the text.
int TypeAndOk(v9::CTBFillDlg& d, const QString& text) {
  d.Edit()->setText(text);
  d.OkButton()->click();
  return d.result();
}

// ValueText works both ways: DoModal shows it in the edit and replaces it with the typed text on
// OK.
TEST(StepDialog, OkReturnsTheTypedText) {
  testsupport::BoxRecorder boxes;
  ModalAnswer answer([](v9::CTBFillDlg& d) {
    EXPECT_EQ(d.Edit()->text(), "0.01");
    EXPECT_EQ(d.windowTitle(), "Enter data...");
    return TypeAndOk(d, "-0.5");
  });
  v9::CTBFillDlg dialog;
  dialog.ValueText = "0.01";
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_EQ(dialog.ValueText, "-0.5");
  EXPECT_TRUE(boxes.boxes.empty());
}

// An empty text counts as a valid answer and not as a cancel, so callers have to handle it.
TEST(StepDialog, OkOnAnEmptyEditGivesAnEmptyText) {
  ModalAnswer answer([](v9::CTBFillDlg& d) { return TypeAndOk(d, ""); });
  v9::CTBFillDlg dialog;
  dialog.ValueText = "0.01";
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_EQ(dialog.ValueText, "");
}

// The edit already holds 5 when the dialog is rejected, which shows that ValueText is written on
// OK alone.
TEST(StepDialog, EscapeKeepsTheCallersText) {
  ModalAnswer answer([](v9::CTBFillDlg& d) {
    d.Edit()->setText("5");
    d.reject();
    return d.result();
  });
  v9::CTBFillDlg dialog;
  dialog.ValueText = "0.01";
  EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
  EXPECT_EQ(dialog.ValueText, "0.01");
}

// insert() acts like typing or pasting. An insertion that would pass six characters is refused
// whole, not cut: pasting seven into an empty edit leaves it empty.
TEST(StepDialog, TheEditTakesNoSeventhCharacterTypedOrPasted) {
  v9::CTBFillDlg dialog;
  QLineEdit* edit = dialog.Edit();
  edit->insert("12345");
  edit->insert("6");
  edit->insert("7");
  EXPECT_EQ(edit->text(), "123456");
  edit->clear();
  edit->insert("1234567");
  EXPECT_EQ(edit->text(), "");
}

// A preset text bypasses the input limit, so the seven characters of "1000.50" do appear and OK
// has to check the length again. The first click shows the message and leaves the result at 0; the
// second, with six characters, closes the dialog.
TEST(StepDialog, ALongerPresetTextIsRefusedAtOkAndTheDialogStaysOpen) {
  testsupport::BoxRecorder boxes;
  bool stayedOpen = false;
  ModalAnswer answer([&](v9::CTBFillDlg& d) {
    EXPECT_EQ(d.Edit()->text(), "1000.50");
    d.OkButton()->click();
    stayedOpen = d.isVisible() && d.result() == 0;
    return TypeAndOk(d, "1000.5");
  });
  v9::CTBFillDlg dialog;
  dialog.ValueText = "1000.50";
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Enter no more than 6 characters.");
  EXPECT_EQ(dialog.ValueText, "1000.5");
}

TEST(StepDialog, ShowsTheTextInALargeBoldFont) {
  v9::CTBFillDlg dialog;
  EXPECT_EQ(dialog.Edit()->font().weight(), QFont::Bold);
  // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
  EXPECT_GE(dialog.Edit()->font().pixelSize(), 40);
}

}  // namespace
