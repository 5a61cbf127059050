#pragma once
// The main form's page tabs: a row of owner-drawn tabs and the page of
// each, one page shown at a time below the row. Before another page is
// shown the frame commits what was typed into the page left; after, it
// shows the new page's tables.
#include <QFont>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "common/forms/widgets/PageTabBar.h"

namespace common::shell {

class PageTabs : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kTabWidth = 102;
  static constexpr int kTabHeight = 20;

  struct Hooks {
    std::function<void()> leaving;  // before the page on show changes
    std::function<void()> shown;    // after the new page is on show
  };

  PageTabs(const std::vector<QString>& captions, common::forms::TabColours (*colours)(int tab), Hooks hooks,
           QWidget* parent);

  int CurrentTab = 0;
  QFont TabFont;

  common::forms::PageTabBar* Bar() { return bar_; }
  // Shows the page of `tab` as a click on it does; the tab already shown
  // changes nothing.
  void SelectTab(int tab);

 protected:
  // The page widget of each tab, in tab order; the first is shown.
  void SetPages(const std::vector<QWidget*>& pages);
  void resizeEvent(QResizeEvent*) override;

 private:
  void OnTabChanged(int index);
  void PositionPages();
  common::forms::PageTabBar* bar_ = nullptr;
  std::vector<QWidget*> pages_;
  Hooks hooks_;
};

// A program's page tabs over its frame: `Count` tabs with their captions
// and colours, and the page dialog of each tab as `create` makes it. The
// frame commits what was typed before another page is shown and shows the
// new page's tables after.
template <class Page, class Frame, int Count>
class PageTabSet : public PageTabs {
 public:
  static constexpr int kPageCount = Count;
  using PageFactory = Page* (*)(int tab, Frame& frame, QWidget* parent);

  PageTabSet(Frame& frame, const std::array<const char*, Count>& captions,
             common::forms::TabColours (*colours)(int tab), PageFactory create, QWidget* parent)
      : PageTabs(Texts(captions), colours,
                 {[&frame] { frame.CommitPendingEdit(); }, [&frame] { frame.ShowCurrentPage(); }}, parent),
        MainFrame(&frame) {
    std::vector<QWidget*> pages;
    for (int i = 0; i < Count; ++i) pages.push_back(Pages[i] = create(i, frame, this));
    SetPages(pages);
  }

  int PageCount = Count;
  Frame* MainFrame = nullptr;
  std::array<Page*, Count> Pages{};

 private:
  static std::vector<QString> Texts(const std::array<const char*, Count>& captions) {
    return std::vector<QString>(captions.begin(), captions.end());
  }
};

}  // namespace common::shell
