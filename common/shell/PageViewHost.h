#pragma once
// What the grid views of both programs' pages share: the one grid window a
// view owns and fills, sized to the view; its table commands handed to
// the view; the repaint of only what changed; and the main window's title
// on every paint of the grid. A page dialog places its view over the page
// (below a band the dialog keeps for itself) on every resize.
#include <QRegion>
#include <QString>
#include <QWidget>
#include <optional>

namespace common::grids {
class GridWindow;
}

namespace common::shell {

class GridPageView : public QWidget {
  Q_OBJECT
 public:
  // Set once the grid is adopted: from then on every resize places it.
  bool GridReady = false;

 protected:
  explicit GridPageView(QWidget* parent);

  // Takes `grid` as the view's grid window: named, placed over the view in
  // the parent's font, focused, watched for paints, its table commands
  // sent to OnTableCommand.
  void AdoptGrid(grids::GridWindow* grid);
  grids::GridWindow* GridWindowOf() const { return grid_; }
  // A command of the grid's table menu.
  virtual void OnTableCommand(int commandId) = 0;
  // Whether OnTableCommand takes a command; the menu greys the others.
  virtual bool ServesTableCommand(int) const { return true; }
  // The main window's title while the grid paints.
  virtual QString TitleText() const = 0;

  // Asks for a repaint of only what changed since the grid's last paint.
  void RepaintGrid();
  // Whether the grid would paint anything other than what it painted last.
  bool GridChanged() const;
  // The answer of the live path for a frame, once the view has placed its
  // live cell: with live values whether the grid changed; without them
  // whether the live marker leaves the place the last answer left it in,
  // which is true once when the link is lost (the marker goes from its
  // last live cell to its resting place) and false while it stays there.
  bool LiveChanged(bool liveValid);
  // Ends a value being typed into a cell as a click elsewhere would; a
  // value typed into a range is settled and the range kept.
  void CommitGridEdit();

  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  grids::GridWindow* grid_ = nullptr;
  // Where the live marker stood at the last answer of the live path; unset
  // before the first.
  std::optional<QRegion> markerAnswered_;
};

// Places `view` over `page` below the first `top` pixels and shows it; it
// follows every resize of the page.
void HostPageView(QWidget& page, QWidget& view, int top = 0);

// A page dialog (a program's `Dialog`) that hosts one page view: the
// dialog makes the view for the frame, places it over the page below a band
// it may keep for itself and runs the view's initial update. `ViewBase` is
// the class of the views it may host.
template <class Dialog, class ViewBase>
class ViewHostDialog : public Dialog {
 public:
  ViewBase* View() override { return PageView; }

  // The hosted view; null until one is created.
  ViewBase* PageView = nullptr;

 protected:
  explicit ViewHostDialog(QWidget* parent) : Dialog(parent) {}

  // Creates a `ViewClass` view of the frame over the page below the first
  // `top` pixels, shows it and runs its initial update.
  template <class ViewClass, class Frame>
  ViewClass* CreatePageView(Frame& frame, int top = 0) {
    return HostView(new ViewClass(frame, this), top);
  }
  // The same for a view made by the dialog (its parent).
  template <class ViewClass>
  ViewClass* HostView(ViewClass* view, int top = 0) {
    PageView = view;
    HostPageView(*this, *view, top);
    view->OnInitialUpdate();
    return view;
  }
};

// A page dialog on `Base` (a ViewHostDialog) whose view is a `ViewClass`
// over its whole client area.
template <class Base, class ViewClass>
class ViewPageDialog : public Base {
 public:
  template <class Frame>
  ViewPageDialog(Frame& frame, QWidget* parent) : Base(parent) {
    this->template CreatePageView<ViewClass>(frame);
  }
};

// A page dialog that hosts one view of type `ViewT` over its whole client
// area.
template <class Dialog, class ViewT>
using OneViewDialog = ViewPageDialog<ViewHostDialog<Dialog, ViewT>, ViewT>;

}  // namespace common::shell
