#pragma once
// The frame commands that belong to the map pages: "&New" puts the tables
// of the page shown back to their defaults and reloads the page.
namespace v9 {

class CMainFrame;
class FrameModel;
class PageView;

// "&New" on the current tab and map set; `view` is the page view shown
// (may be null). Nothing until the pages are ready; no confirmation.
void FileNew(FrameModel& frame, PageView* view);

// Gives the main frame the map pages' commands.
void AttachMapPages(CMainFrame& frame);

}  // namespace v9
