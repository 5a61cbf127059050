/*
 * Runs a fixed-size modal dialog around one line edit. DoModal copies ValueText into the edit, and
 * only an accepted OK copies it back, so after a cancel the caller's text is unchanged. OK and the
 * Enter key both end in accept, which checks the length.
 */
#include "common/grids/StepValueDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/SetupControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"

namespace common::grids {

namespace {

// Dialog units of the dialog font to pixels.
int DluX(int d) { return d * 3 / 2; }
// Integer division drops the fraction: 10 units give 130 / 8 = 16 pixels.
int DluY(int d) { return d * 13 / 8; }

}  // namespace

StepValueDialog::StepValueDialog(const StepDialogLayout& layout, const QString& programTitle,
                                 QWidget* parent)
    : QDialog(parent),
      EditFont(platform::MakeFont(QStringLiteral("CordiaNew"), 50, 700)),
      programTitle_(programTitle),
      edit_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Enter data..."));
  // Setting the flags replaces the default set, so the title bar offers just what is named here.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(DluX(layout.width), DluY(layout.height));
  edit_->setGeometry(0, 0, DluX(layout.editWidth), DluY(layout.editHeight));
  edit_->setFont(EditFont);
  // Typed or pasted text stops at the limit; a longer text set by the
  // program stays until the user shortens it, and OK refuses it.
  common::forms::LimitTypedChars(edit_, kMaxChars);
  ok_->setGeometry(DluX(layout.okX), DluY(layout.okY), DluX(layout.okWidth),
                   DluY(layout.okHeight));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &StepValueDialog::accept);
}

StepValueDialog::~StepValueDialog() = default;

int StepValueDialog::DoModal() {
  edit_->setText(ValueText);
  edit_->setFocus();
  const int result = platform::RunModal(*this);
  return result == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void StepValueDialog::accept() {
  const QString text = edit_->text();
  // size() counts UTF-16 units, so a character outside the basic plane counts as two.
  if (text.size() > kMaxChars) {
    platform::MessageBox(this, QStringLiteral("Enter no more than %1 characters.").arg(kMaxChars),
                         programTitle_, platform::BoxButtons::Ok,
                         platform::BoxIcon::Warning);
    edit_->setFocus();
    edit_->selectAll();
    return;
  }
  // Stored before the base class ends the dialog, so ValueText is ready when DoModal returns IDOK.
  ValueText = text;
  QDialog::accept();
}

}  // namespace common::grids
