#include "mini/app/CTabCtrlEx.h"

#include <QResizeEvent>

#include "mini/core/FrameModel.h"

namespace mini {

const std::array<const char*, 8>& TabCaptions() {
  static const std::array<const char*, 8> captions = {
      "IGN degree [Tps]", "INJ VE [Map]",   "INJ VE [Tps]",   "Enrichment correction",
      "AFR mornitor",     "[TRIM] SETUP",   "[TRIM] TUNNING", "[TRIM] DATALOGGER"};
  return captions;
}

platform::COLORREF TabColour(int tab) { return tab <= 2 ? 0x00FF00 : 0x8080FF; }

CTabBar::CTabBar(QWidget* parent)
    : forms::PageTabBar(
          QSize(CTabCtrlEx::kTabWidth, CTabCtrlEx::kTabHeight),
          [](int tab) -> forms::TabColours { return {TabColour(tab), TabColour(tab)}; }, parent) {}

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent) : QWidget(parent), MainFrame(&frame) {
  bar_ = new CTabBar(this);
  TabFont = platform::MakeFont("Tahoma", 12, 700);
  bar_->setFont(TabFont);
  for (const char* caption : TabCaptions()) bar_->addTab(QString::fromLatin1(caption));
  for (int i = 0; i < kPageCount; ++i) {
    Pages[i] = CreatePageDialog(i, frame, this);
    Pages[i]->setVisible(i == 0);
  }
  CurrentTab = 0;
  bar_->setCurrentIndex(0);
  // Mouse and keyboard alike: the page shown follows the tab highlighted.
  connect(bar_, &QTabBar::currentChanged, this, &CTabCtrlEx::OnTabChanged);
  PositionPages();
}

CTabCtrlEx::~CTabCtrlEx() = default;

void CTabCtrlEx::SelectTab(int tab) {
  if (tab >= 0 && tab < kPageCount) bar_->setCurrentIndex(tab);
}

void CTabCtrlEx::OnTabChanged(int index) {
  if (index < 0 || index >= kPageCount || index == CurrentTab) return;
  Pages[CurrentTab]->hide();
  CurrentTab = index;
  Pages[CurrentTab]->show();
  Pages[CurrentTab]->setFocus();
  MainFrame->ShowCurrentPage();
}

void CTabCtrlEx::PositionPages() {
  bar_->setGeometry(0, 0, width(), kTabHeight);
  const int x = 0;
  const int y = kTabHeight;
  const int w = std::max(0, width() - 1);
  const int h = std::max(0, height() - kTabHeight - 1);
  for (CPageDialog* page : Pages)
    if (page) page->setGeometry(x, y, w, h);
}

void CTabCtrlEx::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PositionPages();
}

}  // namespace mini
