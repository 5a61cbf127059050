#pragma once
// The frame's page transfers: the read and send routine of every page
// group, the all-pages read and send, the serial-number write and (as the
// frame's WindowCommands) the flash datalog's erase and read. Each stops
// the frame's link, runs its transfer dialog modally and restarts the link
// with LinkEngine::kCountdownAfterDialog polls of grace; the dialogs
// report their own failures, and a failed transfer changes nothing of the
// image.
#include <QString>

#include "mini/core/FrameCommands.h"

namespace mini {

class CMainFrame;

// True when the profile holds the ECU's page commit code; otherwise a box
// says it is not set and where to set it, and nothing goes out.
bool PageCommitReady(CMainFrame& frame);
QString PageCommitMissingText(const QString& profileLocation);

// Read or send the page of a routine (by MapSet), with the refresh of the
// page after a read.
void ReadPageOfRoutine(CMainFrame& frame, PageRoutine routine);
void SendPageOfRoutine(CMainFrame& frame, PageRoutine routine);
// The engine parameter page (0) of the parameter setup dialog; a read sets
// EnginePageReadDone once the page is in.
void ReadEngineParamPage(CMainFrame& frame);
void SendEngineParamPage(CMainFrame& frame);

// All pages, with the link stopped around them; the current page is
// reloaded afterwards, whether the transfer succeeded or not.
void OnReadAll(CMainFrame& frame);
void OnSendAll(CMainFrame& frame);
// The all-pages read on `portNumber` while the link is already stopped
// (the link setup dialog's READ).
void ReadAllOnPort(CMainFrame& frame, int portNumber);

// Page 26 from SerialNumberChars and EcuFirmwareVersion.
void SendSerialNumber(CMainFrame& frame);

// Gives the frame its transfer commands: Read data / Send data of every
// routine, Read all / Send all, the link setup dialog's READ and the
// serial-number command.
void AttachPageTransfers(CMainFrame& frame);

}  // namespace mini
