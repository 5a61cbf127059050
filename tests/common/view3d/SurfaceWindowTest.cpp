// The 3D window and block view both programs configure: how a block's
// fields reach the geometry, when the frame's fields are handed back, the
// wheel over the window and the close.
#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

#include "common/view3d/SurfaceWindow.h"

namespace common::view3d {
namespace {

// A block laid out in its own way: short counts, heights in two
// dimensions ([column][row]), its own field names.
struct Block {
  int mode = 0;
  short columns = 0, rows = 0, rowsAgain = 0;
  float across[50] = {}, deep[50] = {};
  float heights[50][50] = {};
  float base = 0, top = 0, columnSpan = 0, span = 0, rowSpan = 0;
};
using Layout = SurfaceLayout<Block, short, float[50][50]>;
const Layout kLayout{.rangeMode = &Block::mode, .columnCount = &Block::columns, .rowCount = &Block::rows,
                     .rowCountCopy = &Block::rowsAgain, .columnAxis = &Block::across, .rowAxis = &Block::deep,
                     .heights = &Block::heights, .labelBase = &Block::base, .rangeTop = &Block::top,
                     .columnSpan = &Block::columnSpan, .heightSpan = &Block::span, .rowSpan = &Block::rowSpan,
                     .columnLimit = 30, .rowLimit = 40};

struct Frame {
  virtual ~Frame() = default;
  int Page3DWndOpen = 0;
  Block* Page3DSurface = nullptr;
};

class TestView : public BlockSurfaceView<Frame, Layout> {
 public:
  TestView(Frame* frame, QWidget* parent) : BlockSurfaceView(frame, kLayout, parent) {}
};

class Window : public FrameSurfaceWindow<Frame, TestView> {
 public:
  Window(Frame& frame, QWidget* owner) : FrameSurfaceWindow(frame, QStringLiteral("3D"), owner) {}
  void CreateFrame() { HostView(new TestView(MainFrame, this)); }
  QWidget* live = nullptr;
  int releases = 0;

 protected:
  QWidget* LiveView() const override { return live; }
  void ReleaseFrame() override {
    ++releases;
    FrameSurfaceWindow::ReleaseFrame();
  }
};

TEST(SurfaceBlock, StartsWithTheFlatFifteenByElevenBlockAndReadsEachFieldWhereTheLayoutSays) {
  Block b;
  b.heights[3][7] = 99;
  kLayout.Reset(b);
  EXPECT_EQ(b.mode, 0);
  EXPECT_EQ(b.columns, 15);
  EXPECT_EQ(b.rows, 11);
  EXPECT_EQ(b.rowsAgain, 11);
  EXPECT_FLOAT_EQ(b.across[0], 1000);
  EXPECT_FLOAT_EQ(b.across[14], 15000);
  EXPECT_FLOAT_EQ(b.deep[0], 100);
  EXPECT_FLOAT_EQ(b.deep[10], 0);
  EXPECT_FLOAT_EQ(b.heights[3][7], 0);
  EXPECT_FLOAT_EQ(b.base, -20);
  EXPECT_FLOAT_EQ(b.top, 10);
  EXPECT_FLOAT_EQ(b.columnSpan, 14000);
  EXPECT_FLOAT_EQ(b.span, 20);
  EXPECT_FLOAT_EQ(b.rowSpan, 100);

  b.mode = 7;  // any mode but 0 draws as mode 1
  b.heights[3][7] = 2.5f;
  b.base = -5, b.top = 5, b.span = 10, b.columnSpan = 300, b.rowSpan = 60;
  const SurfaceSource s = kLayout.Read(b);
  EXPECT_EQ(s.rangeMode, 1);
  EXPECT_FLOAT_EQ(s.columnCount, 15);
  EXPECT_FLOAT_EQ(s.rowCount, 11);
  EXPECT_FLOAT_EQ(s.Height(3, 7), 2.5f);  // column 3, row 7
  EXPECT_FLOAT_EQ(s.columnAxis[14], 15000);
  EXPECT_FLOAT_EQ(s.rowAxis[10], 0);
  EXPECT_FLOAT_EQ(s.labelBase, -5);
  EXPECT_FLOAT_EQ(s.rangeTop, 5);
  EXPECT_FLOAT_EQ(s.heightSpan, 10);
  EXPECT_FLOAT_EQ(s.columnSpan, 300);
  EXPECT_FLOAT_EQ(s.rowSpan, 60);
  EXPECT_EQ(s.columnLimit, 30);
  EXPECT_EQ(s.rowLimit, 40);
}

TEST(SurfaceBlock, AViewGoingAwayHandsBackOnlyFieldsThatAreItsOwnOrNoOnes) {
  struct Case {
    const char* name;
    int holder;  // 0: the view going away, 1: no view, 2: another view
    bool cleared;
  };
  const Case cases[] = {{"its own block", 0, true}, {"no block", 1, true}, {"a view opened since", 2, false}};
  for (const Case& c : cases) {
    Frame frame;
    TestView other(nullptr, nullptr);
    auto view = std::make_unique<TestView>(&frame, nullptr);
    frame.Page3DWndOpen = 1;
    frame.Page3DSurface = c.holder == 0 ? &view->Surface : c.holder == 1 ? nullptr : &other.Surface;
    view.reset();
    EXPECT_EQ(frame.Page3DWndOpen, c.cleared ? 0 : 1) << c.name;
    EXPECT_EQ(frame.Page3DSurface, c.cleared ? nullptr : &other.Surface) << c.name;
  }
}

TEST(SurfaceWindow, TheWheelZoomsInForAForwardTurnAndOutOtherwiseOnceTheViewExists) {
  struct Case {
    int delta;
    float scale;
  };
  const Case cases[] = {{120, 0.8f * 1.05f}, {-120, 0.8f / 1.05f}, {0, 0.8f / 1.05f}, {1, 0.8f * 1.05f}};
  for (const Case& c : cases) {
    Frame frame;
    Window wnd(frame, nullptr);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&wnd, &wheel);  // no view yet: nothing to zoom
    wnd.CreateFrame();
    QCoreApplication::sendEvent(&wnd, &wheel);
    EXPECT_FLOAT_EQ(wnd.View()->Turn.ScaleX, c.scale) << c.delta;
    EXPECT_FLOAT_EQ(wnd.View()->Turn.ScaleZ, c.scale) << c.delta;
  }
}

TEST(SurfaceWindow, ClosingHandsTheBlockBackBeforeTellingTheOwnerAndDeletesTheWindow) {
  Frame frame;
  QPointer<Window> wnd = new Window(frame, nullptr);
  wnd->CreateFrame();
  EXPECT_EQ(frame.Page3DSurface, &wnd->View()->Surface);
  EXPECT_FLOAT_EQ(wnd->View()->Surface.across[14], 15000);
  frame.Page3DWndOpen = 1;
  int openAtClosed = -1;
  wnd->Closed = [&] { openAtClosed = frame.Page3DWndOpen; };
  wnd->close();
  EXPECT_EQ(wnd->releases, 1);
  EXPECT_EQ(openAtClosed, 0);
  EXPECT_EQ(frame.Page3DSurface, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(wnd.isNull());
}

TEST(SurfaceWindow, AWindowWhoseOwnerIsNoLongerTheFrameLeavesTheFrameAlone) {
  // The owner is a plain widget here, as the main window is while its
  // frame part is already destroyed.
  Frame frame;
  auto owner = std::make_unique<QWidget>();
  auto* wnd = new Window(frame, owner.get());
  wnd->CreateFrame();
  frame.Page3DWndOpen = 1;
  frame.Page3DSurface = nullptr;  // what the view would clear going away
  owner.reset();
  EXPECT_EQ(frame.Page3DWndOpen, 1);
}

}  // namespace
}  // namespace common::view3d
