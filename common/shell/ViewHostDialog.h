#pragma once
// The page dialog that hosts one page view: the dialog makes the view from
// the frame, places it over the page below a band it may keep for itself,
// and runs the view's initial update. `DialogBase` is the program's page
// dialog, `ViewBase` the class of the views it may host; the program's
// dialogs configure both.
#include <QWidget>

#include "common/shell/PageViewHost.h"

namespace common::shell {

template <class DialogBase, class ViewBase>
class ViewHostDialog : public DialogBase {
 public:
  ViewBase* View() override { return PageView; }

  // The hosted view; null until one is created.
  ViewBase* PageView = nullptr;

 protected:
  explicit ViewHostDialog(QWidget* parent) : DialogBase(parent) {}

  // Creates a `ViewClass` view of the frame over the page below the first
  // `top` pixels, shows it and runs its initial update.
  template <class ViewClass, class Frame>
  ViewClass* CreatePageView(Frame& frame, int top = 0) {
    auto* view = new ViewClass(frame, this);
    PageView = view;
    HostPageView(*this, *view, top);
    view->OnInitialUpdate();
    return view;
  }
};

// A page dialog on `Base` (a ViewHostDialog) whose view is a `ViewClass`
// over the whole page.
template <class Base, class ViewClass>
class ViewPageDialog : public Base {
 public:
  template <class Frame>
  ViewPageDialog(Frame& frame, QWidget* parent) : Base(parent) {
    this->template CreatePageView<ViewClass>(frame);
  }
};

// A page dialog that hosts a `ViewClass` view over its whole page.
template <class DialogBase, class ViewClass>
using SingleViewDialog = ViewPageDialog<ViewHostDialog<DialogBase, ViewClass>, ViewClass>;

}  // namespace common::shell
