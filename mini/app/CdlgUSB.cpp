/*
 * Builds the one-page and all-pages transfer dialogs, which differ in size and bars. Caption and
 * bars are given as functions that ask the machine for its present state, so the dialogs keep no
 * progress of their own.
 */
#include "mini/app/CdlgUSB.h"

#include <QProgressBar>

#include "mini/app/CUSBallDlg.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

namespace {
constexpr int kPages = 15;
}  // namespace

EcuTransferDialog::EcuTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : MachineDialog(inBufferSize, make, parent) {
  SetCaption([this] { return Machine().Caption(); });
}

QProgressBar* EcuTransferDialog::AddWordBar(int top, int height) {
  return AddBar(QRect(0, top, kOnePageDialogSize.width(), height), [this] { return Machine().ProgressMaximum(); },
                [this] { return Machine().ProgressPosition(); });
}

void EcuTransferDialog::ShowEndMessage() {
  // The machine may have no closing box, in which case nothing is shown.
  if (const auto box = Machine().ClosingBox())
    platform::MessageBox(this, box->text, box->title, platform::BoxButtons::Ok, box->icon);
}

CdlgUSB::CdlgUSB(const MachineMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setFixedSize(kOnePageDialogSize);
  Progress = AddWordBar(0, kOnePageDialogSize.height());
  ShowProgress();
}

CUSBallDlg::CUSBallDlg(const MachineMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setWindowTitle(QStringLiteral("Download / Upload all"));
  setFixedSize(kOnePageDialogSize.width(), 46);
  WordBar = AddWordBar(0, 23);
  // The page bar's maximum is the fixed kPages, while the word bar asks the machine for its
  // maximum.
  PageBar = AddBar(QRect(0, 23, kOnePageDialogSize.width(), 23), [] { return kPages; },
                   [this] { return Machine().PagePosition(); });
  // Called once the bars are added, so that it covers both.
  ShowProgress();
}

}  // namespace mini
