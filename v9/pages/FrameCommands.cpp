#include "v9/pages/FrameCommands.h"

#include <QWidget>

#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

namespace {
constexpr int kFileNew = 32805;
}

void FileNew(FrameModel& frame, PageView* view) {
  if (!frame.PagesReady) return;
  ResetTablesForNew(frame, frame.CurrentTab(), frame.MapSet);
  if (!view) return;
  view->LoadTables();
  if (QWidget* w = view->ViewWidget()) w->update();
}

void AttachMapPages(CMainFrame& frame) {
  frame.SetCommandHandler(kFileNew, [&frame] { FileNew(frame, frame.PageViewOf(frame.CurrentTab())); });
}

}  // namespace v9
