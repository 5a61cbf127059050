#pragma once
// The "Datalogger setup..." dialog: which of the fifteen channels the
// graph shows and the maximum of each, the datalogger mode and the ECU
// memory's sample time and record maximum. While the link to the ECU is
// up the mode can be set to "ECM memory", which enables "Erase/Config" and
// "Read" of the ECU's flash datalog. Its settings reach the frame on OK.
#include <QDialog>
#include <array>

#include "mini/core/LiveValues.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace mini {

class FrameModel;

class CSetupDataloggerDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kEraseConfigId = 1031;
  static constexpr int kReadId = 1014;

  CSetupDataloggerDlg(FrameModel& frame, QWidget* parent = nullptr);

  // The controls from the frame's settings.
  void LoadControls();
  // The memory lists and buttons follow the mode list.
  void EnableMemoryControls();
  // The controls into the frame; the dialog ends with OK.
  void OnOK();

  // The maximum typed for channel k: a whole number read from the text
  // (no digits give 0) kept inside the channel's range.
  static int ChannelMaxFromText(int channel, const QString& text);

  QComboBox* ModeList;
  QComboBox* SampleTimeList;
  QComboBox* RecordMaxList;
  std::array<QCheckBox*, DatalogStore::kChannels> ShowChecks{};
  std::array<QLineEdit*, DatalogStore::kChannels> MaxEdits{};
  QPushButton* EraseConfigButton;
  QPushButton* ReadButton;
  QPushButton* OkButton;

 private:
  FrameModel& frame_;
};

}  // namespace mini
