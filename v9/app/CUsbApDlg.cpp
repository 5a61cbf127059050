/*
 * Sets up a transfer of all pages in one direction: the constructor gives the base dialog a maker
 * for the matching PageTransfer, then stacks a block bar above a page bar.
 */
#include "v9/app/CUsbApDlg.h"

#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 2048;
constexpr int kPages = 18;
}  // namespace

CUsbApDlg::CUsbApDlg(FrameModel& frame, int transferMode, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, transferMode](TransferHost& host) {
            // Any mode other than kRead writes, and TransferMode below is normalised by the same
            // test.
            return transferMode == kRead ? PageTransfer::ReadAllPages(host, frame)
                                         : PageTransfer::WriteAllPages(host, frame);
          },
          parent),
      TransferMode(transferMode == kRead ? kRead : kWrite),
      PortNumber(frame.PortIndex + 1) {
  BlockBar = AddBlockBar(0, 18);
  PageBar = AddBar(QRect(0, 18, width(), 18), [] { return kPages; }, [this] { return Machine().PagePosition(); });
  ShowProgress();
}

}  // namespace v9
