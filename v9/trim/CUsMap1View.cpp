/*
 * Runs the trim parameter page and the band of four setup buttons above it. CUsMap1View answers
 * the grid page's load, store, interpolate, step and live-tracking calls by passing the grid, and
 * the frame where needed, to the trim parameter functions. A button click calls RunTrimSetupDialog
 * with the button's number, and RunTrimSetupOfButton turns such a number into the matching dialog.
 */
#include "v9/trim/CUsMap1View.h"

#include <QPushButton>

#include "platform/Gdi.h"
#include "v9/trim/SetupDialogs.h"
#include "v9/trim/TrimParameterExchange.h"
#include "v9/trim/TrimSetupButtons.h"

namespace v9 {

namespace {

// The button band: each button's text, place and setup dialog.
struct ButtonSpec {
  const char* text;
  int left, top, right, bottom;
  void (*runSetup)(FrameModel& frame);
};
// The place in the array sets the button's number, Button1 to Button4, so a new order also changes
// the numbers.
constexpr ButtonSpec kButtons[4] = {
    {"Voltage Input Setup.", 10, 2, 150, 28, &RunVoltageInputSetup},
    {"Engine Rev Limiter Setup.", 160, 2, 300, 28, &RunRevLimiterSetup},
    {"Sw-Mode Setup.", 310, 2, 450, 28, &RunSwModeSetup},
    {"Acceleration Setup.", 460, 2, 600, 28, &RunAccelerationSetup},
};

}  // namespace

void RunTrimSetupOfButton(int button, FrameModel& frame, QWidget*) {
  // Numbers start at 1 and the array at 0: button 3 runs entry 2, the Sw-Mode setup.
  if (button >= 1 && button <= 4) kButtons[button - 1].runSetup(frame);
}

CUsMap1View::CUsMap1View(FrameModel& frame, QWidget* parent)
    : ExchangeGridPage(frame, parent, kTabTrimParameter, &ConfigureTrimParameterGrid) {}

CUsMap1View::~CUsMap1View() = default;

void CUsMap1View::LoadGrid() { LoadTrimParameters(*MainFrame, *Grid); }

void CUsMap1View::StoreGrid() { StoreTrimParameters(*Grid, *MainFrame); }

bool CUsMap1View::TrackLiveCell() {
  LayOutUnpaintedCells();
  if (MainFrame->LiveValid) TrackTrimParameterLive(*Grid, *MainFrame, MainFrame->LiveEct);
  return LiveChanged(MainFrame->LiveValid);
}

bool CUsMap1View::InterpolateGrid() { return InterpolateTrimParameters(*Grid); }

void CUsMap1View::StepGrid(double delta) { StepTrimParameters(*Grid, delta); }

CUsMap1Dlg::CUsMap1Dlg(FrameModel& frame, QWidget* parent) : ViewHostDialog(parent), frame_(frame) {
  CreatePageView<CUsMap1View>(frame, kBandHeight);

  const QFont font = platform::MakeFont(QStringLiteral("Tahoma"), 13, 400);
  for (int i = 0; i < 4; ++i) {
    const ButtonSpec& b = kButtons[i];
    auto* button = new QPushButton(QString::fromLatin1(b.text), this);
    button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    button->setGeometry(b.left, b.top, b.right - b.left, b.bottom - b.top);
    button->setFont(font);
    button->setDefault(true);
    button->show();
    // A copy for the lambda, which outlives the loop and its counter.
    const int id = i + 1;
    connect(button, &QPushButton::clicked, this, [this, id] { RunTrimSetupDialog(id, frame_, this); });
    Buttons[i] = button;
  }
}

CUsMap1Dlg::~CUsMap1Dlg() = default;

}  // namespace v9
