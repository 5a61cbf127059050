// The 3D window and block view both programs configure: how a block's
// fields reach the geometry, when the frame's fields are handed back under
// each program's rule, the wheel over the window, the close, and where the
// view sits.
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
  // The row count is kept twice; the layout names the second field too, so that a reset fills
  // both.
  short columns = 0, rows = 0, rowsAgain = 0;
  float across[50] = {}, deep[50] = {};
  float heights[50][50] = {};
  float base = 0, top = 0, columnSpan = 0, span = 0, rowSpan = 0;
};
using Layout = SurfaceLayout<Block, short, float[50][50]>;
// Pointers to members tell the shared code where each field of this block lies, so one layout
// serves every Block.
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

template <Release kRule>
class TestView : public FrameSurfaceView<Frame, Layout, kRule> {
 public:
  TestView(Frame* frame, QWidget* parent) : FrameSurfaceView<Frame, Layout, kRule>(frame, kLayout, parent) {}
};

template <Release kRule>
class Window : public SurfaceWindow<TestView<kRule>> {
 public:
  Window(Frame& frame, QWidget* owner, WheelZoom wheel = WheelZoom::ByDelta)
      : SurfaceWindow<TestView<kRule>>(frame, QStringLiteral("3D"), wheel, owner) {}
  // Kept apart from the constructor so that a test can meet the window while it has no view yet.
  // The view is created with the window as its parent.
  void CreateFrame() { this->HostView(new TestView<kRule>(this->MainFrame, this)); }
  QWidget* live = nullptr;
  int releases = 0;

 protected:
  void RepaintLiveView() override {
    if (live) live->update();
  }
  // Counts the call and then lets the base do the real release; without that second step the frame
  // would keep its block.
  void ReleaseFrame() override {
    ++releases;
    SurfaceWindow<TestView<kRule>>::ReleaseFrame();
  }
};

TEST(SurfaceBlock, StartsWithTheFlatFifteenByElevenBlockAndReadsEachFieldWhereTheLayoutSays) {
  Block b;
  // A stale height, so that the reset is seen to clear the heights and not only to write the axes
  // and counts.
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
  // Values that differ from those of the reset and from each other, so two fields mixed up in the
  // layout would show.
  b.base = -5, b.top = 5, b.span = 10, b.columnSpan = 300, b.rowSpan = 60;
  // The short counts come out as floats, and the heights are found by column and row although the
  // block keeps them in two dimensions.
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

TEST(SurfaceBlock, AViewGoingAwayHandsBackOnlyWhatItsRuleLetsIt) {
  enum Holder { kItself, kNoBlock, kAnotherView };
  struct Case {
    const char* name;
    Release rule;
    Holder holder;
    bool cleared;
  };
  const Case cases[] = {
      {"own block, own-only rule", Release::OwnBlock, kItself, true},
      {"no block, own-only rule", Release::OwnBlock, kNoBlock, false},
      {"a view opened since, own-only rule", Release::OwnBlock, kAnotherView, false},
      {"own block, own-or-none rule", Release::OwnOrNoBlock, kItself, true},
      {"no block, own-or-none rule", Release::OwnOrNoBlock, kNoBlock, true},
      {"a view opened since, own-or-none rule", Release::OwnOrNoBlock, kAnotherView, false},
  };
  for (const Case& c : cases) {
    Frame frame;
    Block other;
    // The two rules make two unrelated view types, so the view is held by their common base.
    std::unique_ptr<SurfaceView> view;
    const Block* own = nullptr;
    if (c.rule == Release::OwnBlock) {
      auto v = std::make_unique<TestView<Release::OwnBlock>>(&frame, nullptr);
      // Stays valid after the move below: moving the pointer hands over ownership and leaves the
      // view where it is.
      own = &v->Surface;
      view = std::move(v);
    } else {
      auto v = std::make_unique<TestView<Release::OwnOrNoBlock>>(&frame, nullptr);
      own = &v->Surface;
      view = std::move(v);
    }
    Block* held = c.holder == kItself ? const_cast<Block*>(own) : c.holder == kNoBlock ? nullptr : &other;
    // Written after the view was built, so the case alone decides what the frame holds when the
    // view goes.
    frame.Page3DWndOpen = 1;
    frame.Page3DSurface = held;
    view.reset();
    // With no block held the pointer is null either way, so it is the open flag that tells the two
    // rules apart: 1 under own-only, 0 under own-or-none.
    EXPECT_EQ(frame.Page3DWndOpen, c.cleared ? 0 : 1) << c.name;
    EXPECT_EQ(frame.Page3DSurface, c.cleared ? nullptr : held) << c.name;
  }
}

TEST(SurfaceWindow, TheWheelTurnsTheZoomByItsDeltaOrStepsItOnceTheViewExists) {
  struct Case {
    WheelZoom wheel;
    int delta;
    float scale;
    int renders;  // render requests the wheel made
  };
  const Case cases[] = {{WheelZoom::ByDelta, 120, 0.8f * 1.05f, 0},  {WheelZoom::ByDelta, -120, 0.8f / 1.05f, 0},
                        {WheelZoom::ByDelta, 0, 0.8f / 1.05f, 0},    {WheelZoom::InSteps, 120, 0.8f * 1.05f, 1},
                        {WheelZoom::InSteps, -120, 0.8f / 1.05f, 1}, {WheelZoom::InSteps, 0, 0.8f / 1.05f, 1}};
  for (const Case& c : cases) {
    Frame frame;
    Window<Release::OwnBlock> wnd(frame, nullptr, c.wheel);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Must leave no trace: the scale checked below is that of a single step from 0.8.
    QCoreApplication::sendEvent(&wnd, &wheel);  // no view yet: nothing to zoom
    wnd.CreateFrame();
    // Requests made while the view was being set up are taken off, leaving those of the wheel.
    const int before = wnd.View()->RenderRequests;
    QCoreApplication::sendEvent(&wnd, &wheel);
    EXPECT_FLOAT_EQ(wnd.View()->Turn.ScaleX, c.scale) << c.delta;
    EXPECT_FLOAT_EQ(wnd.View()->Turn.ScaleZ, c.scale) << c.delta;
    // Both kinds change the scale alike, a delta of 0 zooming out, but only the stepping kind asks
    // for a render itself.
    EXPECT_EQ(wnd.View()->RenderRequests - before, c.renders) << c.delta;
  }
}

TEST(SurfaceWindow, TheViewIsTheWindowsOwnChildFillingItAndTheFrameGetsItsBlock) {
  Frame frame;
  QWidget owner;
  Window<Release::OwnBlock> wnd(frame, &owner);
  // Sized before the view exists, so the view has to take the window's size when it is hosted.
  wnd.resize(300, 200);
  wnd.CreateFrame();
  ASSERT_NE(wnd.View(), nullptr);
  EXPECT_EQ(wnd.View()->parentWidget(), &wnd);
  EXPECT_EQ(wnd.View()->window(), &wnd);
  // Having an owner as parent does not make it a part of the owner's area: it stays a top-level
  // window.
  EXPECT_TRUE(wnd.isWindow());
  EXPECT_EQ(wnd.parentWidget(), &owner);
  EXPECT_TRUE(owner.findChildren<SurfaceView*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
  EXPECT_EQ(wnd.View()->geometry(), QRect(0, 0, 300, 200));
  EXPECT_EQ(frame.Page3DSurface, &wnd.View()->Surface);
  EXPECT_EQ(wnd.windowTitle(), QStringLiteral("3D"));
  wnd.resize(420, 380);
  // Qt holds back the resize event of a window that is not shown, so the test sends it by hand.
  QResizeEvent resized(QSize(420, 380), QSize(300, 200));
  QCoreApplication::sendEvent(&wnd, &resized);
  EXPECT_EQ(wnd.View()->geometry(), QRect(0, 0, 420, 380));
}

TEST(SurfaceWindow, ClosingHandsTheBlockBackBeforeTellingTheOwnerAndDeletesTheWindow) {
  Frame frame;
  // A QPointer turns null when its object is deleted, which is how the end of the test sees the
  // deletion.
  QPointer<Window<Release::OwnBlock>> wnd = new Window<Release::OwnBlock>(frame, nullptr);
  wnd->CreateFrame();
  EXPECT_FLOAT_EQ(wnd->View()->Surface.across[14], 15000);
  frame.Page3DWndOpen = 1;
  // Neither open nor closed, so the check below also fails if Closed is never called.
  int openAtClosed = -1;
  wnd->Closed = [&] { openAtClosed = frame.Page3DWndOpen; };
  wnd->close();
  // The window can still be read here, because close() only schedules its deletion.
  EXPECT_EQ(wnd->releases, 1);
  EXPECT_EQ(openAtClosed, 0);
  EXPECT_EQ(frame.Page3DSurface, nullptr);
  // No event loop runs in this test, so the scheduled deletion has to be carried out explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(wnd.isNull());
}

TEST(SurfaceWindow, MovingTheWindowRepaintsTheLiveView) {
  struct Counting : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
  };
  Frame frame;
  Counting live;
  live.resize(50, 50);
  live.show();
  // Gets the first paint out of the way, so that it is not counted as an effect of the move.
  QCoreApplication::processEvents();
  Window<Release::OwnBlock> wnd(frame, nullptr);
  wnd.live = &live;
  const int before = live.paints;
  QMoveEvent moved(QPoint(40, 40), QPoint(0, 0));
  QCoreApplication::sendEvent(&wnd, &moved);
  // update() only queues a repaint; the paint itself happens while events are processed.
  QCoreApplication::processEvents();
  EXPECT_GT(live.paints, before);
}

TEST(SurfaceWindow, AWindowGoingWhileItsOwnerStaysHandsTheBlockBack) {
  // Being a SurfaceOwner as well as a widget is what marks this owner as one whose frame may still
  // be written to.
  struct Owner : QWidget, SurfaceOwner {};
  Frame frame;
  Owner owner;
  auto* wnd = new Window<Release::OwnBlock>(frame, &owner);
  wnd->CreateFrame();
  frame.Page3DWndOpen = 1;
  // Deleted without close(), so the hand-back must also work from destruction alone. The owner is
  // still whole at this point and drops the window from its children.
  delete wnd;
  EXPECT_EQ(frame.Page3DWndOpen, 0);
  EXPECT_EQ(frame.Page3DSurface, nullptr);
}

TEST(SurfaceWindow, AWindowWhoseOwnerIsNoLongerTheFrameLeavesTheFrameAlone) {
  // The owner is a plain widget here (no SurfaceOwner), as the main window
  // is while its frame part is already destroyed.
  Frame frame;
  auto owner = std::make_unique<QWidget>();
  auto* wnd = new Window<Release::OwnOrNoBlock>(frame, owner.get());
  wnd->CreateFrame();
  frame.Page3DWndOpen = 1;
  // Destroying the owner deletes the window as its child. The view's own block is still in the
  // frame, which this rule would normally clear, yet the open flag has to stay 1.
  owner.reset();
  EXPECT_EQ(frame.Page3DWndOpen, 1);
  // The view that held this block is gone, so the test drops the pointer itself.
  frame.Page3DSurface = nullptr;
}

}  // namespace
}  // namespace common::view3d
