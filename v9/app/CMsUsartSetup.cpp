/*
 * Shows the frame's link settings in three lists and writes them back only on Apply; OK merely
 * closes, so a choice not applied is dropped. Apply is enabled by a change in a list and disabled
 * again once the values are in the frame.
 */
#include "v9/app/CMsUsartSetup.h"

#include <QComboBox>
#include <QPushButton>

#include "common/forms/widgets/LinkSetupLists.h"
#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LiveDatalog.h"
#include "v9/core/StaticTexts.h"

namespace v9 {

int CMsUsartSetup::PortSelectionFor(int portIndex) { return common::link::PortSelectionIn(PortNameTable(), portIndex); }

CMsUsartSetup::CMsUsartSetup(FrameModel& frame, QWidget* parent) : QDialog(parent), MainFrame(&frame) {
  setWindowTitle(QStringLiteral("Usart Communication Setup..."));
  setFixedSize(383, 236);
  OnInitDialog();
}

void CMsUsartSetup::OnInitDialog() {
  auto place = [](QWidget* w, int l, int t, int r, int b) { w->setGeometry(platform::EdgeRect(l, t, r, b)); };
  // The lists reach 4 pixels below their edit line.
  lists_ = common::forms::AddLinkLists(
      this,
      {platform::EdgeRect(5, 10, 350, 110), platform::EdgeRect(220, 30, 280, 49),
       platform::EdgeRect(220, 52, 300, 77), platform::EdgeRect(220, 75, 280, 99)},
      {PortNameTable(), BaudRateTable(), MonitorIntervalTable()}, [this] { ApplyButton->setEnabled(true); });
  PortList = lists_.port;
  BaudList = lists_.baud;
  IntervalList = lists_.interval;

  // The lists' change callback uses this button, which is null until here, so it must exist before
  // ShowLinkSettings sets the selections.
  ApplyButton = new QPushButton(QStringLiteral("Apply"), this);
  ApplyButton->setFont(lists_.listFont);
  ApplyButton->setDefault(true);
  place(ApplyButton, 10, 198, 90, 220);
  ApplyButton->setEnabled(false);
  OkButton = new QPushButton(QStringLiteral("OK"), this);
  place(OkButton, 290, 198, 370, 220);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ApplyButton, &QPushButton::clicked, this, &CMsUsartSetup::OnApply);

  common::forms::ShowLinkSettings(lists_, {PortSelectionFor, BaudSelectionFor, IntervalSelectionFor}, *MainFrame);
  // Kept from the moment of opening and not updated by OnApply, which compares against it.
  InitialPortIndex = MainFrame->PortIndex;
}

void CMsUsartSetup::OnApply() {
  // With no port chosen the port stays as it was.
  if (PortList->currentIndex() >= 0) MainFrame->PortIndex = PortList->currentIndex();
  MainFrame->BaudRate = BaudOfSelection(BaudList->currentIndex());
  // Read before the new value overwrites it, so that applying an unchanged period leaves the
  // current recording alone.
  const int before = MainFrame->MonitorInterval;
  MainFrame->MonitorInterval = IntervalOfSelection(IntervalList->currentIndex());
  if (MainFrame->MonitorInterval != before) NewPollInterval(*MainFrame);
  // Compared with the port at opening: opened on index 0, applying 1 sets PortFixed, and applying
  // 0 afterwards does not clear it.
  if (MainFrame->PortIndex != InitialPortIndex) MainFrame->PortFixed = true;
  ApplyButton->setEnabled(false);
}

}  // namespace v9
