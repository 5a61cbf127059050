#pragma once
// The datalogger tab of the assembled program and its setup dialog in "ECM
// memory" mode, whose buttons erase or read the ECU's flash datalog.
#include <QComboBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ModalLoop.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/live/CSetupDataloggerDlg.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"
#include "mini/trim/TrimPageViews.h"

namespace mini {

// The datalogger tab selected: its panes.
inline CDatalogPanes* DatalogPanesOf(CMainFrame& frame) {
  frame.MainView->PageTabs->SelectTab(7);
  auto* page = dynamic_cast<CpgMap13Dlg*>(frame.MainView->PageTabs->Pages[7]);
  return page ? page->Panes.get() : nullptr;
}

// The datalog graph's "Setup && Read data" with the mode set to "ECM
// memory", where `act` presses a button; then Esc.
inline void InMemorySetup(CDatalogPanes& panes, const std::function<void(CSetupDataloggerDlg&)>& act) {
  testsupport::ModalLoop modal;
  bool acted = false;
  modal.watch = [&](QDialog& d) {
    auto* setup = qobject_cast<CSetupDataloggerDlg*>(&d);
    if (!setup || acted) return;
    acted = true;
    setup->ModeList->setCurrentIndex(1);
    act(*setup);
    QTest::keyClick(setup, Qt::Key_Escape);
  };
  panes.OnCommand(minires::ID_LOG_SETUP);
  EXPECT_TRUE(acted);
  EXPECT_FALSE(modal.timedOut);
}

}  // namespace mini
