/*
 * Fills a settings dialog from the frame's datalog settings and writes the edited values back when
 * OK is clicked. The constructor builds the controls, connects them and then loads them, and a
 * change of mode runs EnableMemoryControls again. The erase and read buttons act at once, without
 * waiting for OK, and an accepted read puts the frame's sample time and record maximum back into
 * the lists.
 */
#include "mini/live/CSetupDataloggerDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/forms/widgets/DatalogSetupControls.h"
#include "mini/app/DatalogCommands.h"
#include "mini/core/FrameModel.h"
#include "mini/core/StaticTables.h"
#include "mini/live/DatalogChannels.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// QRect's constructor takes a width and a height, so the right and bottom edges given here lie
// just outside: 318, 73, 402, 115 makes a button 84 wide and 42 high.
QRect Edges(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

QPushButton* ColouredButton(const QString& text, const char* colour, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: 2px outset %1; }"
                                  "QPushButton:pressed { border-style: inset; }"
                                  "QPushButton:disabled { color: #c0c0c0; }")
                       .arg(QLatin1String(colour)));
  return b;
}

}  // namespace

int CSetupDataloggerDlg::ChannelMaxFromText(int channel, const QString& text) {
  const DatalogChannelInfo& info = DatalogChannel(channel);
  return std::clamp(platform::CAtoi(text), info.maxLow, info.maxHigh);
}

CSetupDataloggerDlg::CSetupDataloggerDlg(FrameModel& frame, QWidget* parent)
    : QDialog(parent), frame_(frame) {
  QStringList names;
  for (int k = 0; k < DatalogStore::kChannels; ++k) names << QString::fromLatin1(DatalogChannel(k).setupName);
  const common::forms::DatalogSetupControls controls =
      common::forms::AddDatalogSetupControls(this, {QSize(561, 388), names, 380, 170, DatalogStore::kChannels});
  ModeList = controls.modeList;
  std::copy(controls.shown.begin(), controls.shown.end(), ShowChecks.begin());
  std::copy(controls.max.begin(), controls.max.end(), MaxEdits.begin());
  SampleTimeList = controls.sampleTimeList;
  RecordMaxList = controls.recordMaxList;
  EraseConfigButton = ColouredButton(QStringLiteral("Erase/Config"), "#ff0000", this);
  EraseConfigButton->setGeometry(Edges(318, 73, 402, 115));
  ReadButton = ColouredButton(QStringLiteral("Read"), "#0000ff", this);
  ReadButton->setGeometry(Edges(458, 73, 542, 115));
  OkButton = common::forms::AddOkButton(this, Edges(476, 352, 551, 375));

  connect(OkButton, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(ModeList, &QComboBox::currentIndexChanged, this, [this] { EnableMemoryControls(); });
  connect(EraseConfigButton, &QPushButton::clicked, this, [this] {
    // The choices come straight from the lists at the click, so an erase uses them even though
    // OnOK has not yet stored them in the frame.
    MiniDatalogCommands().EraseMemory(this, frame_, {RecordMaxList->currentIndex(), SampleTimeList->currentIndex()});
  });
  connect(ReadButton, &QPushButton::clicked, this, [this] {
    // The lists show the ECU's settings a read took.
    if (ReadFlashDatalog(frame_, this) != QDialog::Accepted) return;
    SampleTimeList->setCurrentIndex(frame_.DatalogSettings.SampleTimeIndex);
    RecordMaxList->setCurrentIndex(frame_.DatalogSettings.RecordMaxIndex);
  });
  LoadControls();
}

void CSetupDataloggerDlg::LoadControls() {
  SampleTimeList->clear();
  SampleTimeList->addItems(SampleTimeTable());
  SampleTimeList->setCurrentIndex(frame_.DatalogSettings.SampleTimeIndex);
  RecordMaxList->clear();
  RecordMaxList->addItems(RecordMaxTable());
  RecordMaxList->setCurrentIndex(frame_.DatalogSettings.RecordMaxIndex);
  // Clearing and refilling the list can change its index several times, and each change would run
  // EnableMemoryControls on a half-loaded dialog. The call at the end of this method does that
  // work once.
  ModeList->blockSignals(true);
  ModeList->clear();
  ModeList->addItems(DatalogModeTable());
  ModeList->setCurrentIndex(frame_.DatalogSettings.Mode);
  ModeList->blockSignals(false);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    ShowChecks[k]->setChecked(frame_.DatalogChannelShown[k] != 0);
    // Shown without decimals to match ChannelMaxFromText, which reads a whole number: a maximum of
    // 12.6 appears as 13, and OK stores 13 if the channel's range allows it.
    MaxEdits[k]->setText(platform::QFormat("%.0f", static_cast<double>(frame_.DatalogChannelMax[k])));
  }
  // The ECU's memory is reachable only over a live link.
  ModeList->setEnabled(frame_.EcuConnected != 0);
  EnableMemoryControls();
}

void CSetupDataloggerDlg::EnableMemoryControls() {
  const bool memory = ModeList->currentIndex() > 0;
  SampleTimeList->setEnabled(memory);
  RecordMaxList->setEnabled(memory);
  // Only the main window's port reaches the ECU.
  const bool linked = frame_.EcuConnected != 0 && frame_.Window != nullptr;
  // A disabled mode list keeps its index, so a stored memory mode can be selected with no link;
  // that is why the buttons test both.
  EraseConfigButton->setEnabled(memory && linked);
  ReadButton->setEnabled(memory && linked);
}

void CSetupDataloggerDlg::OnOK() {
  // currentIndex is -1 when nothing is selected, and std::max turns that into 0, so no negative
  // index reaches the frame.
  frame_.DatalogSettings.SampleTimeIndex = std::max(SampleTimeList->currentIndex(), 0);
  frame_.DatalogSettings.RecordMaxIndex = std::max(RecordMaxList->currentIndex(), 0);
  frame_.DatalogSettings.Mode = std::max(ModeList->currentIndex(), 0);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    frame_.DatalogChannelShown[k] = ShowChecks[k]->isChecked() ? 1 : 0;
    frame_.DatalogChannelMax[k] = static_cast<float>(ChannelMaxFromText(k, MaxEdits[k]->text()));
  }
  accept();
}

}  // namespace mini
