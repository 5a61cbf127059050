// The main frame's transfers with the ECU: one page at a time, all pages,
// the ECU's identity and its datalog memory. Every one hands the frame's
// port to a modal dialog that owns a serial port of its own and takes the
// port back afterwards, so that only one of them holds it at a time.
#include <QApplication>

#include "common/transfer/widgets/DatalogMemoryDialog.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CUsEcmInfoDlg.h"
#include "v9/app/CUsbApDlg.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/core/PageImage.h"
#include "v9/app/PageInterface.h"
#include "v9/core/TransferRouting.h"
#include "v9/res/Resources.h"

namespace v9 {

namespace {
// The request countdown the link starts with after an exchange with the
// datalog memory (after the other transfers: the dialogs' countdown).
constexpr int kCountdownAfterMemory = 10;

// All pages, read or written (CUsbApDlg::kRead or kWrite).
void TransferAllPages(CMainFrame& frame, int transferMode) {
  frame.RunWithLinkStopped([&] {
    CUsbApDlg dlg(frame, transferMode, &frame);
    platform::RunModal(dlg);
  });
}
}  // namespace

void CMainFrame::AttachTransferCommands() {
  SetCommandHandler(v9res::ID_SEND_DATA, [this] { OnSendData(); });
  SetCommandHandler(v9res::ID_READ_DATA, [this] { OnReadData(); });
  SetCommandHandler(v9res::ID_SEND_ALL_DATA, [this] { OnSendAllData(); });
  SetCommandHandler(v9res::ID_READ_ALL_DATA, [this] { OnReadAllData(); });
  SetCommandHandler(v9res::ID_ECM_INFORMATION, [this] { OnEcuInformation(); });
}

void CMainFrame::SendPage(int pageId) {
  if (pageId < 0 || pageId >= kPageCount) return;
  RunWithLinkStopped([&] {
    CUsbSpDlg dlg(*this, pageId, CUsbSpDlg::kWrite, this);
    platform::RunModal(dlg);
  });
}

bool CMainFrame::ReadPage(int pageId) {
  if (pageId < 0 || pageId >= kPageCount) return false;
  bool read = false;
  RunWithLinkStopped([&] {
    // The dialog stores the page into the image only when all of it came.
    CUsbSpDlg dlg(*this, pageId, CUsbSpDlg::kRead, this);
    read = platform::RunModal(dlg) == QDialog::Accepted && dlg.Machine().Succeeded();
  });
  return read;
}

void CMainFrame::OnSendData() {
  QWidget* active = QApplication::activeWindow();
  const TransferRoute route = RouteTransfer(RouteInputOf(
      *this, IgnPwWnd && active == IgnPwWnd, SpeedCorrWnd && active == SpeedCorrWnd));
  for (const PageRoute& page : route.pages) {
    if (page.source == PageSource::Tab)
      if (PageView* view = PageViewOf(CurrentTab())) view->StoreTables();
    SendPage(page.pageId);
  }
  if (route.repaintOnly) RepaintView(PageViewOf(CurrentTab()));
}

void CMainFrame::OnReadData() {
  QWidget* active = QApplication::activeWindow();
  const TransferRoute route = RouteTransfer(RouteInputOf(
      *this, IgnPwWnd && active == IgnPwWnd, SpeedCorrWnd && active == SpeedCorrWnd));
  for (const PageRoute& page : route.pages) {
    ReadPage(page.pageId);
    // The reload runs whatever the outcome: after a failed read it shows
    // the unchanged tables.
    PageView* view = page.source == PageSource::Tab          ? PageViewOf(CurrentTab())
                     : page.source == PageSource::OxygenPage ? OxygenView
                                                             : nullptr;
    if (view) {
      view->LoadTables();
      RepaintView(view);
    }
  }
  if (route.repaintOnly) RepaintView(PageViewOf(CurrentTab()));
}

// The pages go out as the image holds them.
void CMainFrame::OnSendAllData() { TransferAllPages(*this, CUsbApDlg::kWrite); }

// After a complete read the transfer itself has the current tab relabelled
// and reloaded (ShowCurrentPage).
void CMainFrame::OnReadAllData() { TransferAllPages(*this, CUsbApDlg::kRead); }

void CMainFrame::OnEcuInformation() {
  // The poll timer restarts at 50 ms with the link.
  RunWithLinkStopped([this] {
    CUsEcmInfoDlg dlg(*this, *Link, this);
    platform::RunModal(dlg);
  });
}

DatalogMemoryResult CMainFrame::RunDatalogMemory(MemoryOperation operation,
                                                 const common::datalog::MemorySettings& settings,
                                                 QWidget* parent) {
  DatalogMemoryResult result;
  RunWithLinkStopped(
      [&] {
        common::transfer::DatalogMemoryDialog dlg(kTransferDialogSize, DatalogMemoryExchange(*this, BaudRate),
                                                  operation, settings, PortIndex + 1, parent ? parent : this);
        platform::RunModal(dlg);
        result = dlg.Result();
      },
      kCountdownAfterMemory);
  return result;
}

}  // namespace v9
