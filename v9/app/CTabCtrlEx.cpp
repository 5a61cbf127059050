#include "v9/app/CTabCtrlEx.h"

#include <QResizeEvent>
#include <QStyle>

#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using platform::RGB;

const std::array<const char*, 10>& TabCaptions() {
  static const std::array<const char*, 10> captions = {
      "IGN degree [Tps]", "INJ pw [Tps]",          "INJ pw [Map]",     "INJ degree",
      "Enrichment correction", "Sub-Throttle",     "AFR-Analyze",      "[TRIM] parameter",
      "[TRIM] tunning",   "Quickshifter"};
  return captions;
}

namespace {
forms::TabColours ColoursOf(int tab) {
  if (tab == 0) return {RGB(0, 128, 200), RGB(0, 128, 255)};
  if (tab <= 3) return {RGB(255, 128, 128), RGB(255, 128, 128)};
  if (tab <= 5) return {RGB(255, 255, 128), RGB(255, 255, 128)};
  if (tab == 6) return {RGB(192, 192, 192), RGB(192, 192, 192)};
  return {RGB(0, 255, 0), RGB(0, 255, 0)};
}
}  // namespace

CTabBar::CTabBar(QWidget* parent)
    : forms::PageTabBar(QSize(CTabCtrlEx::kTabWidth, CTabCtrlEx::kTabHeight), &ColoursOf, parent) {}

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent) : QWidget(parent), MainFrame(&frame) {
  bar_ = new CTabBar(this);
  TabFont = platform::MakeFont("Tahoma", 12, 700);
  bar_->setFont(TabFont);
  for (const char* caption : TabCaptions()) bar_->addTab(QString::fromUtf8(caption));
  for (int i = 0; i < kPageCount; ++i) {
    Pages[i] = CreatePageDialog(i, frame, this);
    Pages[i]->setVisible(i == 0);
  }
  CurrentTab = 0;
  bar_->setCurrentIndex(0);
  // Mouse and keyboard alike: the page shown always follows the tab
  // highlighted.
  connect(bar_, &QTabBar::currentChanged, this, &CTabCtrlEx::OnTabChanged);
  PositionPages();
}

CTabCtrlEx::~CTabCtrlEx() = default;

void CTabCtrlEx::SelectTab(int tab) {
  if (tab >= 0 && tab < kPageCount) bar_->setCurrentIndex(tab);
}

void CTabCtrlEx::OnTabChanged(int index) {
  if (index < 0 || index >= kPageCount || index == CurrentTab) return;
  // The page left keeps what was typed into it.
  MainFrame->CommitPendingEdit();
  Pages[CurrentTab]->hide();
  CurrentTab = index;
  Pages[CurrentTab]->show();
  Pages[CurrentTab]->setFocus();
  MainFrame->ShowCurrentPage();
}

void CTabCtrlEx::PositionPages() {
  const QRect k = rect();
  bar_->setGeometry(0, 0, k.width(), kTabHeight);
  const QRect tab0(0, 0, kTabWidth, kTabHeight);
  // Pages sit below the tab row over the rest of the control.
  const int x = std::max(0, tab0.left() - 2);
  const int y = tab0.bottom() + 1;
  const int w = std::max(0, k.right() + 1 - tab0.left() - 1);
  const int h = std::max(0, k.bottom() + 1 - (tab0.bottom() + 1) - 1);
  for (CPageDialog* page : Pages)
    if (page) page->setGeometry(x, y, w, h);
}

void CTabCtrlEx::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PositionPages();
}

}  // namespace v9
