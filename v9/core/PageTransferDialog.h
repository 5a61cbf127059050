#pragma once
// What the one-page and the all-pages transfer dialogs share: a transfer
// machine (a page transfer, or for the one-page dialog in memory mode the
// datalog memory exchange) driven by the dialog's own serial port and
// timers.
// The dialog starts the machine when it is shown, forwards every received
// byte and timer tick to it, shows its progress after each, and ends with
// OK when the machine succeeded; after a failure it shows the machine's
// message in a box (or the boxes the dialog's ShowEndBoxes chooses) and
// ends with cancel. Closing the dialog cancels the
// transfer, which then changes nothing.
#include <QDialog>
#include <functional>
#include <memory>

#include "v9/core/PageTransfer.h"
#include "v9/core/TransferPort.h"

namespace v9 {

class PageTransferDialog : public QDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<Transfer>(TransferHost& host)>;

  ~PageTransferDialog() override;

  // The page transfer (not in memory mode).
  PageTransfer& Machine() { return *page_; }
  const PageTransfer& Machine() const { return *page_; }
  Transfer& Engine() { return *machine_; }
  const Transfer& Engine() const { return *machine_; }
  // The dialog's serial port and timers.
  TransferPort& Port() { return port_; }

  // The close box: the transfer is cancelled.
  void reject() override;

 protected:
  PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  // Caption and progress bars from the machine.
  virtual void ShowProgress() = 0;
  // The boxes shown once the machine has ended: by default its failure
  // message, titled as a communication error.
  virtual void ShowEndBoxes();
  void showEvent(QShowEvent* event) override;

 private:
  void AfterEvent();

  TransferPort port_;
  std::unique_ptr<Transfer> machine_;
  PageTransfer* page_ = nullptr;
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace v9
