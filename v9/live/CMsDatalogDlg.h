#pragma once
// The datalogger setup dialog: the datalogger mode, which graph channels
// are shown and each one's graph maximum, the AFR channel of the map pages'
// overlay, and in ECM memory mode the erase/configure and read of the ECU's
// flash datalogger.
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "v9/core/DatalogChannels.h"
#include "v9/live/CMsDatalogCommands.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace v9 {

class FrameModel;

// The graph maximum of a channel from its edit text: the decimal
// conversion of the text kept inside the channel's range (kDatalogChannels).
int ClampDatalogChannelMax(int channel, const QString& text);

// A push button painted in one colour with white text and a raised edge
// (sunken while pressed).
class DatalogColourButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  QColor Colour{192, 192, 192};

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class CMsDatalogDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CMsDatalogDlg(FrameModel& frame, QWidget* parent = nullptr);

  void OnSelchangeMode(int index);
  void OnSelchangeAfrSource(int index);
  void OnEraseConfig();
  void OnReadLog();
  void accept() override;

  // Run after OK (the datalog view's new scroll height and repaint).
  std::function<void()> ViewChanged;
  // Run after a read that replaced the PC datalog with the ECU's records
  // (the window shows them).
  std::function<void()> LogRead;

  FrameModel& Frame;
  QComboBox* ModeList = nullptr;
  QCheckBox* ChannelShown[kDatalogGraphChannels] = {};
  QLineEdit* ChannelMax[kDatalogGraphChannels] = {};
  QComboBox* SampleTimeList = nullptr;
  QComboBox* RecordMaxList = nullptr;
  QComboBox* AfrSourceList = nullptr;
  DatalogColourButton* EraseButton = nullptr;
  DatalogColourButton* ReadButton = nullptr;

 private:
  void EnableMemoryControls();
};

}  // namespace v9
