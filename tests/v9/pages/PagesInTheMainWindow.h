#pragma once
// The main window with the map pages' commands attached and the pages a
// test's factory makes on its tabs, shown at 1400 x 900 and active, as a
// tuner meets them; the page factory goes again after the test.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Profile.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/PageInterface.h"
#include "v9/pages/FrameCommands.h"

namespace v9 {

template <PageFactory kPages>
class PagesInTheMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPageFactory(kPages);
    ASSERT_TRUE(app.InitInstance(
        std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))), false));
    frame = app.MainWindow();
    AttachMapPages(*frame);
    frame->resize(1400, 900);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    tabs = frame->MainView->TabControl;
  }
  void TearDown() override { SetPageFactory(nullptr); }

  // The grid window of the page on `tab`, laid out as the user sees it.
  template <class Wnd>
  Wnd* Grid(int tab) {
    Wnd* w = dynamic_cast<Wnd*>(frame->PageViewOf(tab)->ViewWidget());
    w->repaint();  // lays the cells out as the user sees them
    return w;
  }

  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
  CTabCtrlEx* tabs = nullptr;
};

}  // namespace v9
