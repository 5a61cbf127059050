#pragma once
// "Download / Upload all": every page of the sequence read from or written
// to the ECU, with a bar for the words of the page and one for the pages.
#include "mini/app/CdlgUSB.h"

namespace mini {

class CUSBallDlg : public EcuTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kInBufferSize = 4095;
  CUSBallDlg(const MachineMaker& make, QWidget* parent = nullptr);

  QProgressBar* WordBar = nullptr;
  QProgressBar* PageBar = nullptr;
};

}  // namespace mini
