#include "v9/app/CUsbApDlg.h"

#include <QProgressBar>
#include <algorithm>

#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 2048;
constexpr int kLastBlock = 27;
constexpr int kPages = 18;
}  // namespace

CUsbApDlg::CUsbApDlg(FrameModel& frame, int transferMode, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, transferMode](TransferHost& host) {
            return transferMode == kRead ? PageTransfer::ReadAllPages(host, frame)
                                         : PageTransfer::WriteAllPages(host, frame);
          },
          parent),
      TransferMode(transferMode == kRead ? kRead : kWrite),
      PortNumber(frame.PortIndex + 1) {
  setFixedSize(308, 36);
  BlockBar = new QProgressBar(this);
  BlockBar->setGeometry(0, 0, 308, 18);
  BlockBar->setRange(0, kLastBlock);
  BlockBar->setTextVisible(false);
  PageBar = new QProgressBar(this);
  PageBar->setGeometry(0, 18, 308, 18);
  PageBar->setRange(0, kPages);
  PageBar->setTextVisible(false);
  BlockBar->setValue(0);
  PageBar->setValue(0);
  ShowProgress();
}

void CUsbApDlg::ShowProgress() {
  setWindowTitle(Machine().Caption());
  if (BlockBar) BlockBar->setValue(std::clamp(Machine().BlockPosition(), 0, kLastBlock));
  if (PageBar) PageBar->setValue(std::clamp(Machine().PagePosition(), 0, kPages));
}

}  // namespace v9
