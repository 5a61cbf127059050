/*
 * Edits the datalogger's settings and starts the erase and the read of the ECU's datalog memory.
 * The controls are filled from Frame. The mode and the AFR source go back to it as soon as they
 * are chosen; the sample time, the shown channels and their maxima wait for accept(), so leaving
 * the dialog without OK drops them. The optional callbacks ViewChanged and LogRead tell the owner
 * of new settings and of records read.
 */
#include "v9/live/CMsDatalogDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

#include "common/forms/widgets/DatalogSetupControls.h"
#include "common/forms/widgets/EdgedButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"
#include "v9/core/DatalogMemoryConfig.h"
#include "v9/core/StaticTexts.h"
#include "v9/live/CMsDatalogCommands.h"
#include "v9/live/DatalogGraph.h"

namespace v9 {

namespace {
// Takes right and bottom as exclusive edges, while QRect's corner form includes them, hence the
// -1: Ltrb(305, 122, 555, 180) is 250 wide and 58 high.
QRect Ltrb(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
}  // namespace

// A number outside the channel's range moves to the nearer limit: with limits of 10 and 100, "250"
// gives 100. maxLow must not exceed maxHigh, as std::clamp requires.
int ClampDatalogChannelMax(int channel, const QString& text) {
  const DatalogChannelInfo& c = DatalogChannel(channel);
  return std::clamp(platform::CAtoi(text), c.maxLow, c.maxHigh);
}

// Colour is read at paint time, so a change to it shows only after update().
void DatalogColourButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  common::forms::PaintEdgedButton(p, rect(), {Colour}, isDown(), text());
}

CMsDatalogDlg::CMsDatalogDlg(FrameModel& frame, QWidget* parent) : QDialog(parent), Frame(frame) {
  QStringList names;
  for (int c = 0; c < kDatalogGraphChannels; ++c) names << QString::fromUtf8(DatalogChannel(c).setupName);
  const common::forms::DatalogSetupControls controls =
      common::forms::AddDatalogSetupControls(this, {QSize(563, 471), names, 460, 200, 0});
  ModeList = controls.modeList;
  // The controls come in the order of `names`, so an index into these arrays is the channel
  // number.
  std::copy(controls.shown.begin(), controls.shown.end(), ChannelShown);
  std::copy(controls.max.begin(), controls.max.end(), ChannelMax);
  SampleTimeList = controls.sampleTimeList;
  RecordMaxList = controls.recordMaxList;
  common::forms::AddGroup(this, QStringLiteral("Select AFR to display on Table"), Ltrb(305, 122, 555, 180),
                          controls.bold);
  AfrSourceList = new QComboBox(this);
  AfrSourceList->setFont(controls.normal);
  AfrSourceList->setGeometry(Ltrb(360, 145, 500, 165));

  EraseButton = new DatalogColourButton(QStringLiteral("Erase/Config"), this);
  EraseButton->setGeometry(318, 73, 84, 42);
  ReadButton = new DatalogColourButton(QStringLiteral("Read"), this);
  ReadButton->setGeometry(458, 73, 84, 42);
  QPushButton* ok = common::forms::AddOkButton(this, QRect(477, 437, 75, 23));

  SampleTimeList->addItems(SampleTimeTable());
  // A stored index out of range still selects an entry: 9 becomes 5 here. The limits in these
  // calls are literals and have to change along with the lists.
  SampleTimeList->setCurrentIndex(std::clamp(Frame.DatalogSampleTimeIndex, 0, 5));
  RecordMaxList->addItems(RecordMaxTable());
  RecordMaxList->setCurrentIndex(std::clamp(Frame.DatalogRecordMaxIndex, 0, 4));
  ModeList->addItems(DatalogModeTable());
  ModeList->setCurrentIndex(std::clamp(Frame.DatalogMode, 0, 1));
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    ChannelShown[c]->setChecked(Frame.DatalogChannelShown[c]);
    ChannelMax[c]->setText(platform::QFormat("%d", Frame.DatalogChannelMax[c]));
  }
  EnableMemoryControls();
  AfrSourceList->addItems({QStringLiteral("AF-Internal [NB]"), QStringLiteral("AF-External [WB]")});
  AfrSourceList->setCurrentIndex(Frame.DatalogAfrSource != 0 ? 1 : 0);

  // activated comes only from the user's choice, so filling the lists by program does not run
  // these handlers.
  connect(ModeList, &QComboBox::activated, this, &CMsDatalogDlg::OnSelchangeMode);
  connect(AfrSourceList, &QComboBox::activated, this, &CMsDatalogDlg::OnSelchangeAfrSource);
  connect(EraseButton, &QPushButton::clicked, this, &CMsDatalogDlg::OnEraseConfig);
  connect(ReadButton, &QPushButton::clicked, this, &CMsDatalogDlg::OnReadLog);
  connect(ok, &QPushButton::clicked, this, &CMsDatalogDlg::accept);
}

// Mode 0 disables the four controls for the ECU's memory. The two buttons paint themselves in
// Colour, so their grey has to be set here along with the enabled state.
void CMsDatalogDlg::EnableMemoryControls() {
  const bool on = Frame.DatalogMode != 0;
  // The casts give the list's elements the one common type that the loop needs.
  for (QWidget* w : {static_cast<QWidget*>(SampleTimeList), static_cast<QWidget*>(RecordMaxList),
                     static_cast<QWidget*>(EraseButton), static_cast<QWidget*>(ReadButton)})
    w->setEnabled(on);
  EraseButton->Colour = on ? QColor(255, 0, 0) : QColor(192, 192, 192);
  ReadButton->Colour = on ? QColor(0, 0, 255) : QColor(192, 192, 192);
  EraseButton->update();
  ReadButton->update();
}

// An index of -1, meaning no entry, counts as 0. The mode is stored first because
// EnableMemoryControls reads it from the frame.
void CMsDatalogDlg::OnSelchangeMode(int index) {
  Frame.DatalogMode = std::max(index, 0);
  EnableMemoryControls();
}

void CMsDatalogDlg::OnSelchangeAfrSource(int index) { Frame.DatalogAfrSource = std::max(index, 0); }

// A maximum out of range is corrected without a message and does not keep the dialog open.
// ViewChanged runs after the last write, so it finds the new settings complete.
void CMsDatalogDlg::accept() {
  Frame.DatalogSampleTimeIndex = std::max(SampleTimeList->currentIndex(), 0);
  Frame.DatalogMode = std::max(ModeList->currentIndex(), 0);
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    Frame.DatalogChannelShown[c] = ChannelShown[c]->isChecked();
    Frame.DatalogChannelMax[c] = ClampDatalogChannelMax(c, ChannelMax[c]->text());
  }
  if (ViewChanged) ViewChanged();
  QDialog::accept();
}

// Sends what the lists show and not what Frame holds, because a newly chosen sample time reaches
// Frame only with OK. The record maximum comes first and the sample time second; both are plain
// numbers, so a swap would go unnoticed by the compiler.
void CMsDatalogDlg::OnEraseConfig() {
  // The erase reports its own outcome; the PC datalog stays as it is.
  V9DatalogCommands().EraseMemory(
      this, Frame, {std::max(RecordMaxList->currentIndex(), 0), std::max(SampleTimeList->currentIndex(), 0)});
}

// The lists are updated even when no records came, as the settings are judged separately from the
// record count.
void CMsDatalogDlg::OnReadLog() {
  const DatalogMemoryResult result = V9DatalogCommands().ReadMemory(this, Frame);
  // The lists show the ECU's settings from its header, their first entries
  // when no header came; an index outside its list leaves the list as it
  // was. The sample time shown is the PC datalog's once the dialog ends
  // with OK.
  if (result.recordMaxIndex >= 0 && result.recordMaxIndex < RecordMaxList->count())
    RecordMaxList->setCurrentIndex(result.recordMaxIndex);
  if (result.sampleTimeIndex >= 0 && result.sampleTimeIndex < SampleTimeList->count())
    SampleTimeList->setCurrentIndex(result.sampleTimeIndex);
  // Called last and only when records arrived, so an empty read does not make the owner show a new
  // log.
  if (result.recordsRead > 0 && LogRead) LogRead();
}

}  // namespace v9
