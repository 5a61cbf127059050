/*
 * Hosts the oxygen sensor grid in a modal dialog and routes its commands: Send and Read go to
 * callbacks from the main frame, Interpolate goes to the view. Edits are committed before a
 * transfer and on closing. The frame holds pointers to the dialog and its view, which are cleared
 * when the dialog ends.
 */
#include "mini/trim/CSetupOxygenDlg.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "mini/app/CMainFrame.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupOxygenView.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

// With base units of 6 x 13 pixels, 881 * 6 / 4 = 1321.5 and 238 * 13 / 8 = 386.75, which round to
// 1322 x 387.
CSetupOxygenDlg::CSetupOxygenDlg(FrameModel& frame, std::function<void()> read, std::function<void()> send,
                                 QWidget* parent)
    // 881 x 238 dialog units of an 8-point dialog font.
    : OxygenSetupDialog(QStringLiteral("MINI TORQUILL v8.8 - Oxygen sensor characteristics setup."),
                        {minires::ID_OXYGEN_SEND, minires::ID_OXYGEN_READ, minires::ID_INTERPOLATE}, 1322, 387, parent),
      frame_(frame),
      read_data_(std::move(read)),
      send_data_(std::move(send)) {
  MainFrame = &frame;
  if (CreateView()) {
    ViewLayout()->addWidget(View);
    View->OnInitialUpdate();
  }
}

CSetupOxygenDlg::~CSetupOxygenDlg() {
  // Cleared only if it still points to this dialog's view. The view is a child widget and is
  // destroyed after this body has run.
  if (frame_.OxygenView == View) frame_.OxygenView = nullptr;
}

CSetupOxygenView* CSetupOxygenDlg::CreateView() {
  View = new CSetupOxygenView(frame_, this);
  frame_.OxygenView = View;
  return View;
}

void CSetupOxygenDlg::OnSendData() {
  if (View) View->CommitSelection();
  if (send_data_) send_data_();
}

void CSetupOxygenDlg::OnReadData() {
  // The read reloads the grid with the range kept.
  if (View) View->CommitPendingEdit();
  if (read_data_) read_data_();
}

void CSetupOxygenDlg::OnInterpolate() {
  if (View) View->Interpolate();
}

// QDialog brings OK, cancel and the caption's close through here, so one commit covers them.
void CSetupOxygenDlg::done(int result) {
  if (View) View->CommitSelection();
  QDialog::done(result);
}

void CSetupOxygenDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Swallowed, because QDialog would close on Escape.
    case Qt::Key_Escape:
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter goes to the grid as a carriage return instead of pressing a default button.
      if (View) {
        View->Grid->OnChar('\r');
        View->Grid->update();
      }
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void OnOxygenSensorSetup(CMainFrame& frame) {
  CSetupOxygenDlg dlg(frame, [&frame] { frame.OnReadData(); }, [&frame] { frame.OnSendData(); }, &frame);
  frame.OxygenDlg = &dlg;
  // Open for the whole modal run, so Read and Send move the oxygen page
  // even before the view's first paint.
  frame.OxygenDlgOpen = 1;
  platform::RunModal(dlg);
  // The dialog lives on this function's stack, so the frame must drop its pointer before the
  // return.
  frame.OxygenDlg = nullptr;
  frame.OxygenDlgOpen = 0;
}

}  // namespace mini
