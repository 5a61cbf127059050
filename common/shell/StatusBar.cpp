#include "common/shell/StatusBar.h"

#include <QPainter>

namespace common::shell {

StatusPane::StatusPane(const PaneSpec& spec, QWidget* parent) : QWidget(parent), coloured(spec.coloured) {
  if (spec.width > 0) setFixedWidth(spec.width);
  setMinimumHeight(18);
}

void StatusPane::Set(const QString& t, platform::COLORREF c) {
  text = t;
  colour = c;
  update();
}

void StatusPane::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (coloured) p.fillRect(rect(), platform::ToQColor(colour));
  p.setFont(font());
  // Texts may carry trailing blanks so that the colour fills the pane; only
  // the visible part is drawn.
  platform::TextOut(p, 0, 0, text.trimmed().isEmpty() ? QString() : text, platform::RGB(0, 0, 0));
}

StatusBar::StatusBar(const std::vector<PaneSpec>& panes, QWidget* parent)
    : QStatusBar(parent) {
  for (const PaneSpec& spec : panes) {
    panes_.push_back(new StatusPane(spec, this));
    addWidget(panes_.back());
  }
}

void StatusBar::SetPane(int pane, const QString& text, platform::COLORREF colour) {
  if (pane < 0 || pane >= PaneCount()) return;
  panes_[pane]->Set(text, colour);
}

QString StatusBar::PaneText(int pane) const {
  return pane >= 0 && pane < PaneCount() ? panes_[pane]->text : QString();
}

platform::COLORREF StatusBar::PaneColour(int pane) const {
  return pane >= 0 && pane < PaneCount() ? panes_[pane]->colour : 0;
}

int StatusBar::PaneWidth(int pane) const {
  return pane >= 0 && pane < PaneCount() ? panes_[pane]->width() : 0;
}

}  // namespace common::shell
