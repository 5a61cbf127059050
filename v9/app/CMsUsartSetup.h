#pragma once
// "Usart Communication Setup...": the port, baud rate and live period of
// the frame's link.
#include <QDialog>

#include "common/forms/widgets/LinkSetupLists.h"
#include "common/link/LinkOptions.h"

class QComboBox;
class QPushButton;

namespace v9 {

class FrameModel;

class CMsUsartSetup : public QDialog {
  Q_OBJECT
 public:
  // The dialog runs while the frame's port is handed over
  // (CMainFrame::RunWithLinkStopped).
  explicit CMsUsartSetup(FrameModel& frame, QWidget* parent = nullptr);

  // The list entries selected for the frame's values (-1: none).
  static int PortSelectionFor(int portIndex);
  static constexpr int (&BaudSelectionFor)(int baudRate) = common::link::BaudSelectionFor;
  static constexpr int (&IntervalSelectionFor)(int monitorInterval) = common::link::IntervalSelectionFor;
  // The values of list selections (-1: none selected).
  static constexpr int (&BaudOfSelection)(int index) = common::link::BaudOfSelection;
  static constexpr int (&IntervalOfSelection)(int index) = common::link::IntervalOfSelection;

  // APPLY: the lists into the frame; a new poll interval starts a new
  // live recording at its sample time in place of a live one.
  void OnApply();

  FrameModel* MainFrame = nullptr;
  QComboBox* PortList = nullptr;
  QComboBox* BaudList = nullptr;
  QComboBox* IntervalList = nullptr;
  QPushButton* ApplyButton = nullptr;
  QPushButton* OkButton = nullptr;
  int InitialPortIndex = 0;

 private:
  void OnInitDialog();
  common::forms::LinkLists lists_;
};

}  // namespace v9
