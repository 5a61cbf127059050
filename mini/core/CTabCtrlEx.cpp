/*
 * Shows one page at a time below a strip of fixed-size, coloured tabs. The pages are all created
 * in the constructor, and switching only hides one and shows another. Clicks, keys and SelectTab
 * all act on the tab bar, whose currentChanged signal runs OnTabChanged; that swaps the pages and
 * then informs the frame.
 */
#include "mini/core/CTabCtrlEx.h"

#include <QPainter>
#include <QResizeEvent>

#include "mini/core/FrameModel.h"

namespace mini {

const std::array<const char*, 8>& TabCaptions() {
  static const std::array<const char*, 8> captions = {
      "IGN degree [Tps]", "INJ VE [Map]",   "INJ VE [Tps]",   "Enrichment correction",
      "AFR mornitor",     "[TRIM] SETUP",   "[TRIM] TUNNING", "[TRIM] DATALOGGER"};
  return captions;
}

// A COLORREF keeps red in its lowest byte, so 0x8080FF is a light red, used from tab 3 on; tabs 0
// to 2 are green.
platform::COLORREF TabColour(int tab) { return tab <= 2 ? 0x00FF00 : 0x8080FF; }

CTabBar::CTabBar(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setUsesScrollButtons(true);
  setDrawBase(false);
}

QSize CTabBar::tabSizeHint(int) const { return QSize(CTabCtrlEx::kTabWidth, CTabCtrlEx::kTabHeight); }

void CTabBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    if (!r.isValid()) continue;
    if (i == currentIndex()) {
      // QRect's right() is left + width - 1, so a tab 100 wide at 0 gives 99; adding 1 passes the
      // edge just beyond the tab.
      platform::DrawRectangle(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, kSelectedTabColour,
                              kSelectedTabColour);
      QFont bold = font();
      bold.setWeight(QFont::Bold);
      p.setFont(bold);
      platform::TextOut(p, r.left() + 5, r.top() + 5, tabText(i), platform::RGB(255, 255, 255));
      // Back to the normal font, or the tabs drawn after the selected one would be bold too.
      p.setFont(font());
    } else {
      const platform::COLORREF c = TabColour(i);
      platform::DrawRectangle(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, c, c);
      platform::TextOut(p, r.left() + 4, r.top() + 3, tabText(i), platform::RGB(0, 0, 0));
    }
  }
}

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
  // Selected before the signal is connected, so the frame gets no ShowCurrentPage call while this
  // control is still being built.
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
  // Qt reports -1 when no tab is current, which must not be used as an index into Pages.
  if (index < 0 || index >= kPageCount || index == CurrentTab) return;
  Pages[CurrentTab]->hide();
  CurrentTab = index;
  Pages[CurrentTab]->show();
  Pages[CurrentTab]->setFocus();
  // Called last, when CurrentTab already names the page now shown.
  MainFrame->ShowCurrentPage();
}

void CTabCtrlEx::PositionPages() {
  bar_->setGeometry(0, 0, width(), kTabHeight);
  const int x = 0;
  const int y = kTabHeight;
  const int w = std::max(0, width() - 1);
  // Held at 0 so that a control shorter than the tab strip does not give its pages a negative
  // height.
  const int h = std::max(0, height() - kTabHeight - 1);
  for (CPageDialog* page : Pages)
    if (page) page->setGeometry(x, y, w, h);
}

void CTabCtrlEx::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PositionPages();
}

}  // namespace mini
