#include "mini/core/LinkSetupRules.h"

#include "mini/core/FrameModel.h"
#include "mini/core/StaticTables.h"

namespace mini {

int PortSelectionFor(int portIndex) {
  return portIndex >= 0 && portIndex < PortNameTable().size() ? portIndex : -1;
}

int BaudSelectionFor(int baudRate) {
  for (int i = 0; i < 5; ++i)
    if (kBaudRates[i] == baudRate) return i;
  return -1;
}

int IntervalSelectionFor(int monitorInterval) {
  for (int i = 0; i < 6; ++i)
    if (kMonitorIntervals[i] == monitorInterval) return i;
  return 0;
}

void ApplyLinkSetup(FrameModel& frame, const LinkSetupChoice& choice, int intervalAtOpen) {
  if (choice.port >= 0) frame.PortIndex = choice.port;
  frame.BaudRate = choice.baud >= 0 && choice.baud < 5 ? kBaudRates[choice.baud] : 9600;
  frame.MonitorInterval =
      choice.interval >= 0 && choice.interval < 6 ? kMonitorIntervals[choice.interval] : 5;
  frame.Datalog.TimeStep = TimeStepForInterval(frame.MonitorInterval);
  if (frame.MonitorInterval != intervalAtOpen) frame.Datalog.RecordCount = 0;
}

}  // namespace mini
