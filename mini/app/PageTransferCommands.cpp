/*
 * Carries out the page, all-pages and flash datalog transfers for the main frame. A command turns
 * its routine into a page id, has the frame stop its link, and runs a modal dialog around a
 * transfer machine made for that dialog. Page sends and the all-pages write first need the frame's
 * page commit code. After a read, views are reloaded from the image so that they match the tables.
 * AttachPageTransfers hooks these functions into the frame's routines and command handlers.
 */
#include "mini/app/PageTransferCommands.h"

#include <QFileInfo>

#include "common/transfer/widgets/DatalogMemoryDialog.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CUSBallDlg.h"
#include "mini/app/CdlgUSB.h"
#include "mini/core/FlashDatalogConfig.h"
#include "mini/app/PageInterface.h"
#include "mini/core/PageRoutines.h"
#include "mini/core/SerialNumberPage.h"
#include "mini/core/Tabs.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

namespace {

// The dialog lives on the stack and runs modally, so whatever the maker captured by reference
// stays valid until the transfer ends.
int RunDialog(CMainFrame& frame, const EcuTransferDialog::MachineMaker& make, bool allPages) {
  if (allPages) {
    CUSBallDlg dlg(make, &frame);
    return platform::RunModal(dlg);
  }
  CdlgUSB dlg(make, &frame);
  return platform::RunModal(dlg);
}

// One page read into the image: the image changes only when the whole
// page came.
int ReadOnePage(CMainFrame& frame, int pageId) {
  // 0 equals QDialog::Rejected, so callers treat a dialog that did not end in acceptance as no
  // page read.
  int result = 0;
  frame.RunWithLinkStopped([&] {
    // PortIndex counts from 0 and the transfer takes a number from 1: index 0 is port 1.
    const int port = frame.PortIndex + 1, baud = frame.BaudRate;
    result = RunDialog(frame, [&](TransferHost& host) {
      return std::make_unique<OnePageTransfer>(host, frame.Image(), pageId, port, baud);
    }, false);
  });
  return result;
}

int SendOnePage(CMainFrame& frame, int pageId, const PageWords& words) {
  // Checked before the link is stopped, so a missing code leaves the link running. It also makes
  // the dereference of the optional below valid.
  if (!PageCommitReady(frame)) return 0;
  const PageCommitCode commit = *frame.PageCommit;
  int result = 0;
  frame.RunWithLinkStopped([&] {
    const int port = frame.PortIndex + 1, baud = frame.BaudRate;
    result = RunDialog(frame, [&](TransferHost& host) {
      return std::make_unique<OnePageTransfer>(host, frame.Image(), pageId, words, commit, port, baud);
    }, false);
  });
  return result;
}

}  // namespace

QString PageCommitMissingText(const QString& profileLocation) {
  return QStringLiteral(
             "The ECU's page commit code is not set, so no page can be sent.\n"
             "Set \"PageCommit\" in section \"General\" of the profile (%1) to the eight hex digits "
             "of the page commit code of the ECU's firmware, then start the program again.")
      .arg(profileLocation);
}

bool PageCommitReady(CMainFrame& frame) {
  if (frame.PageCommit) return true;
  platform::MessageBox(&frame, PageCommitMissingText(frame.ProfileStore().Location()),
                       QStringLiteral("TORQUILL v2015 < Page commit code >"), platform::BoxButtons::Ok,
                       platform::BoxIcon::Warning);
  return false;
}

// A routine without a page in the current map set gives a negative id and is ignored. If the read
// is not accepted, no view is touched.
void ReadPageOfRoutine(CMainFrame& frame, PageRoutine routine) {
  const int pageId = PageIdOfRoutine(routine, frame.MapSet);
  if (pageId < 0) return;
  if (ReadOnePage(frame, pageId) != QDialog::Accepted) return;
  // The TPS calibration edits follow a read of their page whatever the tab
  // on show.
  const int tab = TabOfRoutine(routine);
  if (const TabInfo* shows = TabInfoOf(tab); shows && shows->tpsCalibration) {
    if (PageView* view = frame.PageViewOf(tab)) view->ShowTpsCalibration();
  }
  // The oxygen sensor view is reloaded on its own account while its dialog is open, whichever tab
  // is on show.
  if (routine == PageRoutine::OxygenSensor && frame.OxygenDlgOpen && frame.OxygenView) {
    frame.OxygenView->ReloadTables();
  }
  // Only the tab on show is reloaded and repainted here. The test for 0 or more keeps a routine
  // without a tab from matching.
  if (tab >= 0 && tab == frame.CurrentTab()) {
    if (PageView* view = frame.PageViewOf(tab)) view->ReloadTables();
    frame.RepaintPage(tab, false);
  }
}

void SendPageOfRoutine(CMainFrame& frame, PageRoutine routine) {
  const int pageId = PageIdOfRoutine(routine, frame.MapSet);
  if (pageId < 0) return;
  SendOnePage(frame, pageId, PackPage(frame.Image(), pageId));
}

void ReadEngineParamPage(CMainFrame& frame) {
  // The flag is set only by an accepted read; a failed one leaves its earlier value.
  if (ReadOnePage(frame, kEnginePageId) == QDialog::Accepted) frame.EnginePageReadDone = 1;
}

void SendEngineParamPage(CMainFrame& frame) {
  SendOnePage(frame, kEnginePageId, PackPage(frame.Image(), kEnginePageId));
}

// Does not stop the frame's link itself: OnReadAll wraps it for that, while ReadAllPages calls it
// directly with the port number it is given.
void ReadAllOnPort(CMainFrame& frame, int portNumber) {
  RunDialog(frame, [&](TransferHost& host) { return AllPagesTransfer::Read(host, frame, portNumber); }, true);
  // Success or not, the page on show takes the tables as they now are, so
  // no stale grid text is stored over them later.
  frame.ShowCurrentPage();
}

void OnReadAll(CMainFrame& frame) {
  frame.RunWithLinkStopped([&] { ReadAllOnPort(frame, frame.PortIndex + 1); });
}

void OnSendAll(CMainFrame& frame) {
  if (!PageCommitReady(frame)) return;
  const PageCommitCode commit = *frame.PageCommit;
  frame.RunWithLinkStopped([&] {
    const int port = frame.PortIndex + 1;
    RunDialog(frame, [&](TransferHost& host) { return AllPagesTransfer::Write(host, frame, port, commit); },
              true);
    // Runs whatever the dialog's result was, and still inside the stopped link.
    frame.ShowCurrentPage();
  });
}

void SendSerialNumber(CMainFrame& frame) {
  SendOnePage(frame, kSerialNumberPageId, SerialNumberPage(frame));
}

namespace {
// The flash datalog transfer of `operation` over `parent` (the frame when
// none): the dialog's result, and the records read and the ECU's settings
// in `read` when given.
int RunFlash(CMainFrame& frame, MemoryOperation operation, const common::datalog::MemorySettings& settings,
             QWidget* parent, common::datalog::MemoryRead* read = nullptr) {
  int result = 0;
  frame.RunWithLinkStopped([&] {
    const int port = frame.PortIndex + 1, baud = frame.BaudRate;
    common::transfer::DatalogMemoryDialog dlg(kOnePageDialogSize, FlashDatalogExchange(frame.Datalog, baud),
                                              operation, settings, port, parent ? parent : &frame);
    result = platform::RunModal(dlg);
    // Copied while the dialog still exists, and also when the transfer was not accepted.
    if (read) *read = dlg.Result();
  });
  return result;
}
}  // namespace

int CMainFrame::RunFlashDatalogErase(const common::datalog::MemorySettings& settings, QWidget* parent) {
  return RunFlash(*this, MemoryOperation::EraseConfig, settings, parent);
}

common::datalog::MemoryRead CMainFrame::RunFlashDatalogRead(QWidget* parent) {
  common::datalog::MemoryRead read;
  // The dialog's result is dropped; the caller judges by the record count in the returned value.
  RunFlash(*this, MemoryOperation::Read, {}, parent, &read);
  return read;
}

void AttachPageTransfers(CMainFrame& frame) {
  // The handlers hold the frame by reference and are kept by the frame, so they look up its port,
  // map set and commit code when a command runs, not when they are attached.
  frame.SetPageRoutines([&frame](PageRoutine r, bool send) {
    if (send)
      SendPageOfRoutine(frame, r);
    else
      ReadPageOfRoutine(frame, r);
  });
  frame.SetCommandHandler(minires::ID_READ_ALL, [&frame] { OnReadAll(frame); });
  frame.SetCommandHandler(minires::ID_SEND_ALL, [&frame] { OnSendAll(frame); });
  frame.ReadAllPages = [&frame](int portNumber) { ReadAllOnPort(frame, portNumber); };
}

}  // namespace mini
