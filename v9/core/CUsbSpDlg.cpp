/*
 * Runs a one-page read or write with its own progress bar. The constructor builds the bar, then
 * calls ShowProgress, which takes caption and block position from the transfer machine.
 */
#include "v9/core/CUsbSpDlg.h"

#include <QProgressBar>
#include <algorithm>

#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 2048;
constexpr int kLastBlock = 27;
}  // namespace

CUsbSpDlg::CUsbSpDlg(FrameModel& frame, int pageId, int transferMode, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, pageId, transferMode](TransferHost& host) {
            return transferMode == kRead ? PageTransfer::ReadPage(host, frame, pageId)
                                         : PageTransfer::WritePage(host, frame, pageId);
          },
          parent),
      PageId(pageId),
      TransferMode(transferMode == kRead ? kRead : kWrite),
      PortNumber(frame.PortIndex + 1),
      PortBaud(frame.BaudRate) {
  setFixedSize(308, 36);
  Progress = new QProgressBar(this);
  Progress->setGeometry(0, 0, 308, 36);
  Progress->setRange(0, kLastBlock);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  ShowProgress();
}

// QProgressBar ignores a value outside its range, so the position is clamped: 28 becomes 27 and
// fills the bar instead of being dropped. The null check covers a call made before the constructor
// has created the bar.
void CUsbSpDlg::ShowProgress() {
  setWindowTitle(Machine().Caption());
  // The end block (28) lies beyond the range and shows the bar full.
  if (Progress) Progress->setValue(std::clamp(Machine().BlockPosition(), 0, kLastBlock));
}

}  // namespace v9
