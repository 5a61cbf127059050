/*
 * Runs the datalogger command against an application object started by hand, with its settings in
 * a temporary folder. The command opens the window, a repeat must not add another, and a live
 * frame while recording must add one record and repaint the view. Closing has to clear both the
 * open flag and the check mark before the application is shut down.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "platform/Profile.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFrame.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/live/DatalogCommands.h"

namespace v9 {
namespace {

class CountPaints : public QObject {
 public:
  int paints = 0;
  // Returning false passes the event on, so the watched widget still paints.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(DataLoggerCommand, OpensOneWindowWithACheckMarkAndRepaintsItWhileRecording) {
  QTemporaryDir dir;
  CMainApp app;
  // The folder is declared before the application and so outlives it, together with the profile
  // file inside.
  ASSERT_TRUE(app.InitInstance(
      std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))),
      false));
  CMainFrame& frame = *app.MainWindow();
  AttachDatalogger(frame);

  OnDataLogger(frame);
  ASSERT_TRUE(frame.DatalogWndOpen);
  QApplication::processEvents();
  CMsDatalogWnd* wnd = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) wnd = d;
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->size(), QSize(900, 500));
  QAction* item = frame.Action(32835);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isChecked());

  OnDataLogger(frame);  // a second command only raises the window
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) windows += qobject_cast<CMsDatalogWnd*>(w) != nullptr;
  EXPECT_EQ(windows, 1);

  CountPaints counter;
  // A scroll area paints on its viewport, so the filter has to sit there.
  wnd->View()->viewport()->installEventFilter(&counter);
  QApplication::processEvents();
  counter.paints = 0;
  frame.PagesReady = true;
  frame.DatalogRecording = true;
  frame.UpdateLiveViewsForFrame();
  QApplication::processEvents();
  EXPECT_EQ(frame.DatalogRecordCount, 1);
  EXPECT_GE(counter.paints, 1);

  wnd->close();
  QApplication::processEvents();
  EXPECT_FALSE(frame.DatalogWndOpen);
  EXPECT_FALSE(item->isChecked());
  frame.DatalogRecording = false;
  app.ExitInstance();
}

}  // namespace
}  // namespace v9
