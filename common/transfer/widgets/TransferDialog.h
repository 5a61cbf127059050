#pragma once
// The shell of a modal transfer dialog: a transfer machine driven by the
// dialog's own serial port and timers. The dialog starts the machine when
// it is shown, forwards every received byte and timer tick to it, shows
// its progress after each, and when the machine has finished it stops the
// port, lets the subclass show its closing message and ends with OK on
// success, with cancel otherwise. Closing the dialog cancels the transfer,
// which then changes nothing.
//
// Its look is a table: the caption and the progress bars, each read from
// the machine after every event.
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "common/transfer/Transfer.h"
#include "common/transfer/TransferPort.h"
#include "common/transfer/widgets/JobDialog.h"

class QProgressBar;

namespace common::transfer {

class TransferDialog : public JobDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<Transfer>(TransferHost& host)>;

  ~TransferDialog() override;

  Transfer& BaseMachine() { return *machine_; }
  const Transfer& BaseMachine() const { return *machine_; }
  // The dialog's serial port and timers.
  TransferPort& Port() { return port_; }

 protected:
  TransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);

  // The caption shown after every event.
  void SetCaption(std::function<QString()> caption) { caption_ = std::move(caption); }
  // A progress bar without text at `geometry`: its range is 0..maximum()
  // and its position position() kept inside that range, both read after
  // every event.
  QProgressBar* AddBar(const QRect& geometry, std::function<int()> maximum, std::function<int()> position);
  // Caption and progress bars from the machine.
  virtual void ShowProgress();
  // The box after the machine finished (port already closed); nothing by
  // default.
  virtual void ShowEndMessage() {}

 private:
  void BeginJob() override;
  void CancelJob() override;
  void AfterEvent();

  struct Bar {
    QProgressBar* bar;
    std::function<int()> maximum, position;
  };

  TransferPort port_;
  std::unique_ptr<Transfer> machine_;
  std::function<QString()> caption_;
  std::vector<Bar> bars_;
};

// The shell over the kind of machine `M`: Machine() is the machine as the
// dialog knows it.
template <class M>
class MachineDialog : public TransferDialog {
 public:
  using MachineMaker = std::function<std::unique_ptr<M>(TransferHost& host)>;

  M& Machine() { return static_cast<M&>(BaseMachine()); }
  const M& Machine() const { return static_cast<const M&>(BaseMachine()); }

 protected:
  MachineDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
      : TransferDialog(
            inBufferSize, [make](TransferHost& host) -> std::unique_ptr<Transfer> { return make(host); },
            parent) {}
};

}  // namespace common::transfer
