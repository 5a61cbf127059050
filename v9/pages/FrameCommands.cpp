/*
 * Resets the shown tab's tables for "&New", then reloads the page view from them before repainting
 * it.
 */
#include "v9/pages/FrameCommands.h"

#include <QWidget>

#include "v9/app/CMainFrame.h"
#include "v9/app/PageInterface.h"
#include "v9/pages/PageExchange.h"
#include "v9/res/Resources.h"

namespace v9 {

void FileNew(FrameModel& frame, PageView* view) {
  if (!frame.PagesReady) return;
  ResetTablesForNew(frame, frame.CurrentTab(), frame.MapSet);
  if (!view) return;
  view->LoadTables();
  RepaintView(view);
}

void AttachMapPages(CMainFrame& frame) {
  // The tab and its view are looked up when the command runs, not here, so `frame` must outlive
  // the handler.
  frame.SetCommandHandler(v9res::ID_FILE_NEW, [&frame] { FileNew(frame, frame.PageViewOf(frame.CurrentTab())); });
}

}  // namespace v9
