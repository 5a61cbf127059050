#pragma once
// What the trim, setup and calibration subsystem gives the main frame: the
// pages of the trim tabs, the curve editors' pop-ups and their live rpm, and
// the parameter setup dialog.
#include <functional>

namespace mini {

class CMainFrame;

// The page-0 transfers the parameter setup dialog runs.
struct EnginePageTransfers {
  std::function<void(CMainFrame&)> read, send;
};

void AttachTrim(CMainFrame& frame, EnginePageTransfers engine);

}  // namespace mini
