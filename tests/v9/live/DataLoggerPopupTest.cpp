/*
 * Drives the datalogger command on a started main window and follows the popup through its life:
 * opened, asked for again, repainted by a live frame and closed. The window flag and the menu
 * check mark must change together. Posted events are processed between the steps, because painting
 * happens only then.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "PaintCounter.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/StartedProgram.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/live/DataLoggerPopup.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

// The main window with the datalogger's commands attached.
using DataLoggerPopupTest = ProgramUnderTest;

TEST_F(DataLoggerPopupTest, OpensOneWindowWithACheckMarkAndRepaintsItWhileRecording) {
  // A fatal failure inside the helper returns only from the helper; this wrapper ends the test
  // too.
  ASSERT_NO_FATAL_FAILURE(StartMainWindow(nullptr, &AttachDatalogger));
  CMainFrame& frame = *this->frame;

  OnDataLogger(frame);
  ASSERT_TRUE(frame.DatalogWndOpen);
  QApplication::processEvents();
  CMsDatalogWnd* wnd = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) wnd = d;
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->size(), QSize(900, 500));
  QAction* item = frame.Action(v9res::ID_DATA_LOGGER);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isChecked());

  OnDataLogger(frame);  // a second command only raises the window
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) windows += qobject_cast<CMsDatalogWnd*>(w) != nullptr;
  EXPECT_EQ(windows, 1);

  PaintCounter counter;
  wnd->View()->viewport()->installEventFilter(&counter);
  QApplication::processEvents();
  // Drops the paints left over from opening, so that only the live update below is counted.
  counter.paints = 0;
  frame.PagesReady = true;
  frame.DatalogRecording = true;
  frame.UpdateLiveViewsForFrame();
  QApplication::processEvents();
  EXPECT_EQ(frame.DatalogRecordCount, 1);
  // At least one, since the number of paint events is up to Qt.
  EXPECT_GE(counter.paints, 1);

  wnd->close();
  QApplication::processEvents();
  EXPECT_FALSE(frame.DatalogWndOpen);
  EXPECT_FALSE(item->isChecked());
  frame.DatalogRecording = false;
}

}  // namespace
}  // namespace v9
