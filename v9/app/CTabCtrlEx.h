#pragma once
// The main form's page tabs: ten owner-drawn tabs and the page dialog of
// each, one page shown at a time.
#include <QFont>
#include <QWidget>
#include <array>

#include "common/forms/widgets/PageTabBar.h"
#include "v9/app/PageInterface.h"

namespace v9 {

class FrameModel;

// Tab captions in tab order.
const std::array<const char*, 10>& TabCaptions();

class CTabBar : public forms::PageTabBar {
  Q_OBJECT
 public:
  explicit CTabBar(QWidget* parent);
};

class CTabCtrlEx : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 10;
  static constexpr int kTabWidth = 102;
  static constexpr int kTabHeight = 20;

  CTabCtrlEx(FrameModel& frame, QWidget* parent);
  ~CTabCtrlEx() override;

  int CurrentTab = 0;
  int PageCount = kPageCount;
  FrameModel* MainFrame = nullptr;
  QFont TabFont;
  std::array<CPageDialog*, kPageCount> Pages{};

  CTabBar* Bar() { return bar_; }
  // Shows the page of `tab` as a click on it does.
  void SelectTab(int tab);

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void OnTabChanged(int index);
  void PositionPages();
  CTabBar* bar_ = nullptr;
};

}  // namespace v9
