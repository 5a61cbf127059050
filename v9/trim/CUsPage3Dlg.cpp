#include "v9/trim/CUsPage3Dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"
#include "v9/trim/SetupControls.h"
#include "v9/trim/SetupForms.h"

namespace v9 {

namespace {
constexpr int kRevLimitChars = 5;
}

CUsPage3Dlg::CUsPage3Dlg(FrameModel& frame, QWidget* parent) : QDialog(parent), MainFrame(&frame) {
  setWindowTitle(QStringLiteral("Engine rev limiter"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(DluX(219), DluY(77));
  RevLimitEdit = new QLineEdit(this);
  RevLimitEdit->setGeometry(DluX(130), DluY(16), DluX(72), DluY(27));
  LimitTypedChars(RevLimitEdit, kRevLimitChars);
  auto* ok = TemplateButton(this, QStringLiteral("OK"), 117, 63, 50, 14, true);
  auto* cancel = TemplateButton(this, QStringLiteral("Cancel"), 169, 63, 50, 14);
  connect(ok, &QPushButton::clicked, this, &CUsPage3Dlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CUsPage3Dlg::reject);
  OnInitDialog();
}

CUsPage3Dlg::~CUsPage3Dlg() = default;

void CUsPage3Dlg::OnInitDialog() {
  LabelFont = TahomaFont(15, 400);
  EditFont = TahomaFont(35, 700);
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
  MainFrame->RevLimitRpm = FieldValue(kRevLimitSpec, RevLimitText);
  QDialog::accept();
}

}  // namespace v9
