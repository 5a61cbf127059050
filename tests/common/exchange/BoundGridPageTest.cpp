// The first update of a grid page view: its grid bound to the frame before
// the page's tables are loaded, at every run.
#include <gtest/gtest.h>

#include <string>

#include "common/exchange/BoundGridPage.h"

namespace common::exchange {
namespace {

struct Frame {
  std::string log;
};

struct Engine {
  Frame* bound = nullptr;
  void AttachMainFrame(Frame& frame) {
    bound = &frame;
    frame.log += "bind ";
  }
};

// A program's view: made with its frame, the page makes its grid after.
class View {
 public:
  explicit View(Frame& frame) : MainFrame(&frame) {}
  virtual ~View() = default;
  Frame* MainFrame;
};

class Page : public BoundGridPage<View> {
 public:
  explicit Page(Frame& frame) : BoundGridPage(frame) { BindGrid(grid, frame); }
  void LoadTables() override { MainFrame->log += grid.bound ? "load " : "load-unbound "; }
  Engine grid;
};

TEST(BoundGridPage, EachUpdateBindsTheGridBeforeTheLoad) {
  Frame frame;
  Page page(frame);
  EXPECT_EQ(frame.log, "");  // nothing is bound or loaded at construction
  page.OnInitialUpdate();
  EXPECT_EQ(page.grid.bound, &frame);
  EXPECT_EQ(frame.log, "bind load ");
  page.OnInitialUpdate();
  EXPECT_EQ(frame.log, "bind load bind load ");
}

// A page whose grid binds by a step of its own (the grid takes the page
// as its owner, the page keeps its frame).
class OwnedPage : public BoundGridPage<View> {
 public:
  explicit OwnedPage(Frame& frame) : BoundGridPage(frame) {
    BindGridBy([this] {
      owner = this;
      MainFrame->log += "own ";
    });
  }
  void LoadTables() override { MainFrame->log += owner ? "load " : "load-unowned "; }
  OwnedPage* owner = nullptr;
};

TEST(BoundGridPage, APageOfItsOwnBindingRunsItBeforeEachLoad) {
  Frame frame;
  OwnedPage page(frame);
  EXPECT_EQ(frame.log, "");
  page.OnInitialUpdate();
  EXPECT_EQ(page.owner, &page);
  page.OnInitialUpdate();
  EXPECT_EQ(frame.log, "own load own load ");
}

}  // namespace
}  // namespace common::exchange
