#pragma once
// "ECM parameter": the port, baud rate and poll interval of the frame's
// link and whether the port is fixed; finds the ECU on its own serial
// control and shows its identity; READ reads all parameter pages. A search
// that ends in the box of a line that never went quiet leaves APPLY
// enabled, which starts it again.
#include <QDialog>
#include <functional>
#include <memory>

#include "common/forms/widgets/LinkSetupLists.h"
#include "common/transfer/TransferPort.h"
#include "mini/core/IdentitySearch.h"
#include "platform/CommControl.h"
#include "platform/WindowTimers.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace mini {

class FrameModel;

class CMainSetupDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCommControlId = 20014;

  // `readAll` runs the all-pages read on the port number given (READ stays
  // disabled without it). Without a serial control the dialog makes its
  // own on the real ports.
  CMainSetupDlg(FrameModel& frame, std::function<void(int portNumber)> readAll,
                std::unique_ptr<platform::CommControl> comm = nullptr, QWidget* parent = nullptr);
  ~CMainSetupDlg() override;

  void OnApply();
  void OnReadAll();
  void OnCancel();
  void OnManualSelect();
  void OnTimer(int id) {
    if (Search) Search->OnTimer(id);
  }

  FrameModel* MainFrame = nullptr;
  QComboBox* PortList = nullptr;
  QComboBox* BaudList = nullptr;
  QComboBox* IntervalList = nullptr;
  QCheckBox* ManualSelect = nullptr;
  QPushButton* ApplyButton = nullptr;
  QPushButton* SendButton = nullptr;
  QPushButton* ReadButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* ModelEdit = nullptr;
  QLineEdit* UnitTypeEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;

  platform::WindowTimers Timers;
  std::unique_ptr<platform::CommControl> SerialControl;
  // The search's port: the dialog's serial control and timers.
  std::unique_ptr<common::transfer::CommTransferHost> Port;
  std::unique_ptr<IdentitySearch> Search;

 protected:
  void reject() override { OnCancel(); }

 private:
  void OnInitDialog();
  void LoadSettings();
  void ShowIdentity(const EcuIdentity& id);
  void EnableLists(bool on);

  common::forms::LinkLists lists_;
  std::function<void(int)> readAll_;
};

}  // namespace mini
