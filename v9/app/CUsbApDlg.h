#pragma once
// "Send All Data..." / "Read All Data...": the 18 ECU pages written to or
// read from the ECU in turn, page 0 first, with a bar for the blocks of
// the page and one for the pages. It needs the frame's link; without it
// the dialog stays idle until it is closed. A read changes the frame's
// image only when every page arrived complete.
#include "v9/app/PageTransferDialog.h"

namespace v9 {

class FrameModel;

class CUsbApDlg : public PageTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kWrite = 0;
  static constexpr int kRead = 2;

  // All pages of `frame` on the frame's port (PortIndex + 1) at its
  // BaudRate.
  CUsbApDlg(FrameModel& frame, int transferMode, QWidget* parent = nullptr);

  int TransferMode;
  int PortNumber;
  QProgressBar* BlockBar = nullptr;
  QProgressBar* PageBar = nullptr;
};

}  // namespace v9
