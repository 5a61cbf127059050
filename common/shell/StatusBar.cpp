#include "common/shell/StatusBar.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace common::shell {

StatusPane::StatusPane(const PaneSpec& spec, QWidget* parent) : QWidget(parent), coloured(spec.coloured) {}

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

namespace {
constexpr int kPaneHeight = 18;
}  // namespace

StatusBar::StatusBar(const std::vector<PaneSpec>& panes, QWidget* parent)
    : QStatusBar(parent), strip_(new QWidget(this)) {
  for (const PaneSpec& spec : panes) {
    panes_.push_back(new StatusPane(spec, strip_));
    widths_.push_back(spec.width);
  }
  // The strip takes whatever width the window leaves; the panes are placed
  // by hand, so none is squeezed and none widens the window.
  strip_->setMinimumSize(0, kPaneHeight);
  strip_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  strip_->setFixedHeight(kPaneHeight);
  strip_->installEventFilter(this);
  addWidget(strip_, 1);
  PlacePanes();
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_ && event->type() == QEvent::Resize) PlacePanes();
  return QStatusBar::eventFilter(watched, event);
}

void StatusBar::PlacePanes() {
  int fixedRight = 0;
  for (int w : widths_) fixedRight += w;
  int x = 0;
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    fixedRight -= widths_[i];
    const int w = widths_[i] > 0 ? widths_[i] : std::max(0, strip_->width() - x - fixedRight);
    panes_[i]->setGeometry(x, 0, w, kPaneHeight);
    x += w;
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
