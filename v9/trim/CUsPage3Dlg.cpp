/*
 * Edits one engine speed limit, read from the frame when the dialog is built and written back only
 * on OK, so Cancel changes nothing. RevLimitText holds the text on both ways.
 */
#include "v9/trim/CUsPage3Dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/SetupDialogFrame.h"
#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"
#include "v9/trim/SetupForms.h"

namespace v9 {

namespace {
// Five characters are just enough for the highest limit, 20000.
constexpr int kRevLimitChars = 5;
}

CUsPage3Dlg::CUsPage3Dlg(FrameModel& frame, QWidget* parent) : QDialog(parent), MainFrame(&frame) {
  common::forms::FixDialogFrame(*this, QStringLiteral("Engine rev limiter"), 219, 77);
  // Created before OnInitDialog, which sets its font, text and focus through this pointer.
  RevLimitEdit = new QLineEdit(this);
  RevLimitEdit->setGeometry(common::forms::DluX(130), common::forms::DluY(16), common::forms::DluX(72), common::forms::DluY(27));
  common::forms::LimitTypedChars(RevLimitEdit, kRevLimitChars);
  common::forms::AddOkCancelButtons(*this, 117, 169, 63);
  OnInitDialog();
}

CUsPage3Dlg::~CUsPage3Dlg() = default;

void CUsPage3Dlg::OnInitDialog() {
  LabelFont = common::forms::TahomaFont(15, 400);
  EditFont = common::forms::TahomaFont(35, 700);
  Caption = new QLabel(QStringLiteral("Engine Rev Limiter"), this);
  Caption->setGeometry(platform::EdgeRect(20, 40, 180, 60));
  Caption->setFont(LabelFont);
  RevLimitEdit->setFont(EditFont);
  RevLimitText = FieldText(FieldForm::Integer, MainFrame->RevLimitRpm);
  RevLimitEdit->setText(RevLimitText);
  RevLimitEdit->setFocus();
}

void CUsPage3Dlg::accept() {
  RevLimitText = RevLimitEdit->text();
  // Converts by the limit's own spec, so the stored number can differ from the typed text.
  MainFrame->RevLimitRpm = FieldValue(kRevLimitSpec, RevLimitText);
  QDialog::accept();
}

}  // namespace v9
