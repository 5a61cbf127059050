#include "mini/app/CdlgUSB.h"

#include <QProgressBar>
#include <algorithm>

#include "mini/app/CUSBallDlg.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

EcuTransferDialog::EcuTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : common::transfer::TransferDialog(
          inBufferSize, [make](TransferHost& host) -> std::unique_ptr<common::transfer::Transfer> { return make(host); },
          parent) {}

void EcuTransferDialog::ShowEndMessage() {
  if (const auto box = Machine().EndBox())
    platform::MessageBox(this, box->text, box->title, platform::BoxButtons::Ok, box->icon);
}

namespace {
QProgressBar* Bar(QWidget* parent, int y, int height) {
  auto* bar = new QProgressBar(parent);
  bar->setGeometry(0, y, 300, height);
  bar->setTextVisible(false);
  return bar;
}
}  // namespace

CdlgUSB::CdlgUSB(const MachineMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setFixedSize(300, 34);
  Progress = Bar(this, 0, 34);
  ShowProgress();
}

void CdlgUSB::ShowProgress() {
  setWindowTitle(Machine().Caption());
  if (!Progress) return;
  Progress->setRange(0, Machine().ProgressMax());
  Progress->setValue(std::clamp(Machine().Progress(), 0, Machine().ProgressMax()));
}

CUSBallDlg::CUSBallDlg(const MachineMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setWindowTitle(QStringLiteral("Download / Upload all"));
  setFixedSize(300, 46);
  WordBar = Bar(this, 0, 23);
  PageBar = Bar(this, 23, 23);
  PageBar->setRange(0, 15);
  ShowProgress();
}

void CUSBallDlg::ShowProgress() {
  setWindowTitle(Machine().Caption());
  if (!WordBar) return;
  WordBar->setRange(0, Machine().ProgressMax());
  WordBar->setValue(std::clamp(Machine().Progress(), 0, Machine().ProgressMax()));
  PageBar->setValue(std::clamp(Machine().PagePosition(), 0, 15));
}

}  // namespace mini
