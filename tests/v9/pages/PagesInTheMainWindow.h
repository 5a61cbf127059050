#pragma once
// The main window with the map pages' commands attached and the pages a
// test's factory makes on its tabs, shown at 1400 x 900 and active, as a
// tuner meets them; the page factory goes again after the test.
#include <QTest>
#include <gtest/gtest.h>

#include "v9/app/CMainFormView.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/StartedProgram.h"
#include "v9/pages/FrameCommands.h"

namespace v9 {

template <PageFactory kPages>
class PagesInTheMainWindow : public ProgramUnderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMainWindow(kPages, &AttachMapPages));
    ASSERT_TRUE(ShowActiveMainWindow({1400, 900}));
    tabs = frame->MainView->TabControl;
  }

  // The grid window of the page on `tab`, laid out as the user sees it.
  template <class Wnd>
  Wnd* Grid(int tab) {
    Wnd* w = dynamic_cast<Wnd*>(frame->PageViewOf(tab)->ViewWidget());
    w->repaint();  // lays the cells out as the user sees them
    return w;
  }

  CTabCtrlEx* tabs = nullptr;
};

}  // namespace v9
