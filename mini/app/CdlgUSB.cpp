#include "mini/app/CdlgUSB.h"

#include <QProgressBar>

#include "mini/app/CUSBallDlg.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

namespace {
constexpr int kWidth = 300;
constexpr int kPages = 15;
}  // namespace

EcuTransferDialog::EcuTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : TransferDialog(inBufferSize, make, parent) {
  SetCaption([this] { return Machine().Caption(); });
  shown_.maximum = [this] { return Machine().ProgressMaximum(); };
  shown_.position = [this] { return Machine().ProgressPosition(); };
  shown_.endBoxes = [this] {
    const auto box = Machine().ClosingBox();
    return box ? std::vector<TransferBox>{*box} : std::vector<TransferBox>{};
  };
}

EcuTransferDialog::EcuTransferDialog(int inBufferSize, const DatalogMaker& make, QWidget* parent)
    : TransferDialog(inBufferSize, make, parent) {
  SetCaption([this] { return Datalog().Caption(); });
  shown_.maximum = [this] { return Datalog().ProgressMaximum(); };
  shown_.position = [this] { return Datalog().ProgressPosition(); };
  shown_.endBoxes = [this] {
    std::vector<TransferBox> boxes;
    for (const auto& b : Datalog().Boxes())
      boxes.push_back({b.text, b.title, b.information ? platform::BoxIcon::Information : platform::BoxIcon::Warning});
    return boxes;
  };
}

QProgressBar* EcuTransferDialog::AddWordBar(int top, int height) {
  return AddBar(QRect(0, top, kWidth, height), shown_.maximum, shown_.position);
}

void EcuTransferDialog::ShowEndMessage() {
  for (const TransferBox& box : shown_.endBoxes())
    platform::MessageBox(this, box.text, box.title, platform::BoxButtons::Ok, box.icon);
}

CdlgUSB::CdlgUSB(const MachineMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setFixedSize(kWidth, 34);
  Progress = AddWordBar(0, 34);
  ShowProgress();
}

CdlgUSB::CdlgUSB(const DatalogMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setFixedSize(kWidth, 34);
  Progress = AddWordBar(0, 34);
  ShowProgress();
}

CUSBallDlg::CUSBallDlg(const MachineMaker& make, QWidget* parent)
    : EcuTransferDialog(kInBufferSize, make, parent) {
  setWindowTitle(QStringLiteral("Download / Upload all"));
  setFixedSize(kWidth, 46);
  WordBar = AddWordBar(0, 23);
  PageBar = AddBar(QRect(0, 23, kWidth, 23), [] { return kPages; }, [this] { return Machine().PagePosition(); });
  ShowProgress();
}

}  // namespace mini
