#include "common/forms/widgets/PageTabBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace common::forms {

PageTabBar::PageTabBar(QSize tabSize, TabColours (*colours)(int tab), QWidget* parent)
    : QTabBar(parent), tabSize_(tabSize), colours_(colours) {
  setExpanding(false);
  setUsesScrollButtons(true);
  setDrawBase(false);
}

namespace {
// The caption of the current tab is bold, 5 pixels in; the others plain, 4
// pixels in.
constexpr int kCurrentInset = 5, kInset = 4;
QFont BoldOf(const QFont& f) {
  QFont bold = f;
  bold.setWeight(QFont::Bold);
  return bold;
}
// The room a caption has from its inset to the tab's outline.
int CaptionRoom(const QRect& tab, int inset) { return tab.width() - inset - 1; }
}  // namespace

QSize PageTabBar::tabSizeHint(int index) const {
  // A caption wider than the fixed tab widens its tab, so that it reads
  // whole also in bold; the padding at its right matches its inset.
  const int needed = 2 * kCurrentInset + QFontMetrics(BoldOf(font())).horizontalAdvance(tabText(index));
  return QSize(std::max(tabSize_.width(), needed), tabSize_.height());
}

void PageTabBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    if (!r.isValid()) continue;
    if (i == currentIndex()) {
      const platform::COLORREF red = platform::RGB(255, 0, 0);
      platform::DrawRectangle(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, red, red);
      const QFont bold = BoldOf(font());
      p.setFont(bold);
      platform::ReportFixedText(tabText(i), bold, CaptionRoom(r, kCurrentInset));
      platform::TextOut(p, r.left() + kCurrentInset, r.top() + 5, tabText(i), platform::RGB(255, 255, 255));
      p.setFont(font());
    } else {
      const TabColours c = colours_(i);
      platform::DrawRectangle(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, c.pen, c.brush);
      platform::ReportFixedText(tabText(i), font(), CaptionRoom(r, kInset));
      platform::TextOut(p, r.left() + kInset, r.top() + 3, tabText(i), platform::RGB(0, 0, 0));
    }
  }
}

}  // namespace common::forms
