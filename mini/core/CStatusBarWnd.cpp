/*
 * Each pane holds its own text and colour and repaints when they are set; the bar finds the pane
 * by index and passes the values on. A pane index outside the range is ignored by the setter and
 * answered with an empty text or 0 by the getters.
 */
#include "mini/core/CStatusBarWnd.h"

#include <QPainter>

namespace mini {

StatusPane::StatusPane(int width, bool drawn, QWidget* parent) : QWidget(parent), ownerDrawn(drawn) {
  setFixedWidth(width);
  setMinimumHeight(18);
}

void StatusPane::Set(const QString& t, platform::COLORREF c) {
  text = t;
  colour = c;
  update();
}

void StatusPane::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (ownerDrawn) p.fillRect(rect(), platform::ToQColor(colour));
  p.setFont(font());
  platform::TextOut(p, 0, 0, text, platform::RGB(0, 0, 0));
}

CStatusBarWnd::CStatusBarWnd(QWidget* parent) : QStatusBar(parent) {
  static constexpr int kWidths[kPaneCount] = {400, 300, 1200};
  for (int i = 0; i < kPaneCount; ++i) {
    // Only pane 0 is not owner-drawn: it stores a colour like the others, but its background is
    // never filled with it.
    panes_[i] = new StatusPane(kWidths[i], i != 0, this);
    addWidget(panes_[i]);
  }
  SetPrompt({});
}

void CStatusBarWnd::SetPane(int pane, const QString& text, platform::COLORREF colour) {
  if (pane < 0 || pane >= kPaneCount) return;
  panes_[pane]->Set(text, colour);
}

void CStatusBarWnd::SetPrompt(const QString& text) {
  // Set takes text and colour together, so the pane's present colour is handed back to keep it
  // unchanged.
  panes_[0]->Set(text.isEmpty() ? QStringLiteral("Ready") : text, panes_[0]->colour);
}

QString CStatusBarWnd::PaneText(int pane) const {
  return pane >= 0 && pane < kPaneCount ? panes_[pane]->text : QString();
}

platform::COLORREF CStatusBarWnd::PaneColour(int pane) const {
  return pane >= 0 && pane < kPaneCount ? panes_[pane]->colour : 0;
}

int CStatusBarWnd::PaneWidth(int pane) const {
  return pane >= 0 && pane < kPaneCount ? panes_[pane]->width() : 0;
}

}  // namespace mini
