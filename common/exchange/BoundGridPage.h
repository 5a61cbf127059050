#pragma once
// A grid page view whose first update binds its grid to the main frame and
// then loads the page's tables into the grid; a further run repeats both.
// `View` is a program's grid page view; the page tells which engine binds
// to which frame, or how its grid binds, once it has made its grid.
#include <functional>
#include <utility>

namespace common::exchange {

template <class View>
class BoundGridPage : public View {
 public:
  void OnInitialUpdate() {
    bindGrid_();
    LoadTables();
  }

  // The frame's tables into the grid.
  virtual void LoadTables() = 0;

 protected:
  using View::View;

  // `engine` binds to `frame` at every initial update.
  template <class Engine, class Frame>
  void BindGrid(Engine& engine, Frame& frame) {
    BindGridBy([&engine, &frame] { engine.AttachMainFrame(frame); });
  }
  // `bind` runs at every initial update, before the load.
  void BindGridBy(std::function<void()> bind) { bindGrid_ = std::move(bind); }

 private:
  std::function<void()> bindGrid_ = [] {};
};

}  // namespace common::exchange
