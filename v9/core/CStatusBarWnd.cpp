/*
 * Shows a status bar made of five fixed-width coloured panes. CStatusBarWnd checks the pane index
 * and passes text and colour on; the pane stores them and schedules its own repaint. PaneText and
 * PaneColour read back those stored values, so they are current even before the repaint.
 */
#include "v9/core/CStatusBarWnd.h"

#include <QPainter>

namespace v9 {

StatusPane::StatusPane(int width, QWidget* parent) : QWidget(parent) {
  // A width of zero or less leaves the sizing to the layout.
  if (width > 0) setFixedWidth(width);
  setMinimumHeight(18);
}

void StatusPane::Set(const QString& t, platform::COLORREF c) {
  text = t;
  colour = c;
  update();
}

void StatusPane::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill comes first and does not depend on the text, so a blank pane still shows its colour.
  p.fillRect(rect(), platform::ToQColor(colour));
  p.setFont(font());
  // The texts carry trailing blanks so the colour fills the pane; only the
  // visible part matters here.
  platform::TextOut(p, 0, 0, text.trimmed().isEmpty() ? QString() : text, platform::RGB(0, 0, 0));
}

CStatusBarWnd::CStatusBarWnd(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(true);
  static constexpr int kWidths[kPaneCount] = {400, 150, 790, 60, 60};
  for (int i = 0; i < kPaneCount; ++i) {
    panes_[i] = new StatusPane(kWidths[i], this);
    addWidget(panes_[i]);
  }
}

void CStatusBarWnd::SetPane(int pane, const QString& text, platform::COLORREF colour) {
  if (pane < 0 || pane >= kPaneCount) return;
  panes_[pane]->Set(text, colour);
}

QString CStatusBarWnd::PaneText(int pane) const {
  return pane >= 0 && pane < kPaneCount ? panes_[pane]->text : QString();
}

// An index out of range gives 0, which is also the value of black.
platform::COLORREF CStatusBarWnd::PaneColour(int pane) const {
  return pane >= 0 && pane < kPaneCount ? panes_[pane]->colour : 0;
}

int CStatusBarWnd::PaneWidth(int pane) const {
  return pane >= 0 && pane < kPaneCount ? panes_[pane]->width() : 0;
}

}  // namespace v9
