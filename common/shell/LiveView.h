#pragma once
// The live view above the page tabs, as the main form sees it: the flag
// that lets it show live values, the width it needs, the form's layout
// to run when that width or its size changed, and its right-button menu.
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QMenu;

namespace common::shell {

// A command of the live view's menu and whether it is checked as the frame
// now stands.
struct LiveMenuCommand {
  int id;
  QString text;
  bool checked;
};

class LiveView : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Shows the live values while set (from the frame's activation on).
  bool LiveEnabled = false;
  // The width the view's instruments need, worked out as it paints.
  int PreferredWidth = 200;
  // The form's layout.
  std::function<void()> Relayout;
  // Repaints for new live values; a view that knows what it painted
  // repaints only what they change.
  virtual void RefreshLive() { update(); }

  // The right-button menu: its title, its commands as the frame now stands
  // (none: no menu) and where a chosen command goes.
  QString MenuTitle;
  std::function<std::vector<LiveMenuCommand>()> MenuCommands;
  std::function<void(int commandId)> SendCommand;
  // The menu as the frame now stands: every command a checkable action
  // with its id as the action's data. Null without commands; the caller
  // owns it.
  QMenu* CreateContextMenu();

 protected:
  // Pops the menu up at the pointer without waiting for it; it deletes
  // itself when it closes.
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// The width of the dark panel that stands in for the live display: a fixed
// width, or (perHeight > 0) the width the instruments would take at the
// panel's height.
struct StandInWidth {
  int fixed = 200;
  double perHeight = 0;
};

// A dark panel in the place of the live display, on the program's own live
// view class.
template <class View>
class DarkLiveView : public View {
 public:
  using View::View;
  double WidthPerHeight = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(this->rect(), QColor(20, 20, 20));
    if (WidthPerHeight <= 0) return;
    const int wanted = static_cast<int>(this->height() * WidthPerHeight);
    if (wanted != this->PreferredWidth) {
      this->PreferredWidth = wanted;
      if (this->Relayout) this->Relayout();
    }
  }
};

// Where a program's live display registers the view it makes; until it
// does, the form gets the dark panel.
template <class View, class Frame>
class LiveViewSlot {
 public:
  using Factory = View* (*)(Frame& frame, QWidget* parent);
  explicit constexpr LiveViewSlot(StandInWidth width) : width_(width) {}

  void Set(Factory factory) { factory_ = factory; }
  View* Create(Frame& frame, QWidget* parent) const {
    if (factory_)
      if (View* view = factory_(frame, parent)) return view;
    auto* view = new DarkLiveView<View>(parent);
    view->PreferredWidth = width_.fixed;
    view->WidthPerHeight = width_.perHeight;
    return view;
  }

 private:
  Factory factory_ = nullptr;
  StandInWidth width_;
};

}  // namespace common::shell
