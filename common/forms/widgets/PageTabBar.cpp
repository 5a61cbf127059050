#include "common/forms/widgets/PageTabBar.h"

#include <QPainter>

namespace common::forms {

PageTabBar::PageTabBar(QSize tabSize, TabColours (*colours)(int tab), QWidget* parent)
    : QTabBar(parent), tabSize_(tabSize), colours_(colours) {
  setExpanding(false);
  setUsesScrollButtons(true);
  setDrawBase(false);
}

QSize PageTabBar::tabSizeHint(int) const { return tabSize_; }

void PageTabBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    if (!r.isValid()) continue;
    if (i == currentIndex()) {
      const platform::COLORREF red = platform::RGB(255, 0, 0);
      platform::DrawRectangle(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, red, red);
      QFont bold = font();
      bold.setWeight(QFont::Bold);
      p.setFont(bold);
      platform::TextOut(p, r.left() + 5, r.top() + 5, tabText(i), platform::RGB(255, 255, 255));
      p.setFont(font());
    } else {
      const TabColours c = colours_(i);
      platform::DrawRectangle(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, c.pen, c.brush);
      platform::TextOut(p, r.left() + 4, r.top() + 3, tabText(i), platform::RGB(0, 0, 0));
    }
  }
}

}  // namespace common::forms
