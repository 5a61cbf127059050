#pragma once
// The shell of a modal transfer dialog: a transfer machine driven by the
// dialog's own serial port and timers. The dialog starts the machine when
// it is shown, forwards every received byte and timer tick to it, shows
// its progress after each, and when the machine has finished it stops the
// port, lets the subclass show its closing message and ends with OK on
// success, with cancel otherwise. Closing the dialog cancels the transfer,
// which then changes nothing.
#include <QDialog>
#include <functional>
#include <memory>

#include "common/transfer/Transfer.h"
#include "common/transfer/TransferPort.h"

namespace common::transfer {

class TransferDialog : public QDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<Transfer>(TransferHost& host)>;

  ~TransferDialog() override;

  Transfer& BaseMachine() { return *machine_; }
  const Transfer& BaseMachine() const { return *machine_; }
  // The dialog's serial port and timers.
  TransferPort& Port() { return port_; }

  // The close box: the transfer is cancelled.
  void reject() override;

 protected:
  TransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  // Caption and progress bars from the machine.
  virtual void ShowProgress() = 0;
  // The box after the machine finished (port already closed); nothing by
  // default.
  virtual void ShowEndMessage() {}
  void showEvent(QShowEvent* event) override;

 private:
  void AfterEvent();

  TransferPort port_;
  std::unique_ptr<Transfer> machine_;
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace common::transfer
