#pragma once
// The main form's page tabs: a row of owner-drawn tabs and the page of
// each, one page shown at a time below the row. Before another page is
// shown the frame commits what was typed into the page left; after, it
// shows the new page's tables.
#include <QFont>
#include <QWidget>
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

}  // namespace common::shell
