#include "mini/trim/CSetupOxygenDlg.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "mini/app/CMainFrame.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupOxygenView.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

CSetupOxygenDlg::CSetupOxygenDlg(FrameModel& frame, std::function<void()> read, std::function<void()> send,
                                 QWidget* parent)
    : QDialog(parent), frame_(frame), read_data_(std::move(read)), send_data_(std::move(send)) {
  setWindowTitle(QStringLiteral("MINI TORQUILL v8.8 - Oxygen sensor characteristics setup."));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menu = new QMenuBar(this);
  QMenu* setup = menu->addMenu(QStringLiteral("Setup"));
  send_ = setup->addAction(QStringLiteral("Send data to Ecu..."), this, &CSetupOxygenDlg::OnSendData);
  setup->addSeparator();
  read_ = setup->addAction(QStringLiteral("Read data from Ecu..."), this, &CSetupOxygenDlg::OnReadData);
  QMenu* table = menu->addMenu(QStringLiteral("Table"));
  interpolate_ = table->addAction(QStringLiteral("Interpolate"), this, &CSetupOxygenDlg::OnInterpolate);
  layout->setMenuBar(menu);
  // 881 x 238 dialog units of an 8-point dialog font.
  resize(1322, 387);
  MainFrame = &frame;
  if (CreateView()) {
    layout->addWidget(View);
    View->OnInitialUpdate();
  }
}

CSetupOxygenDlg::~CSetupOxygenDlg() {
  if (frame_.OxygenView == View) frame_.OxygenView = nullptr;
}

CSetupOxygenView* CSetupOxygenDlg::CreateView() {
  View = new CSetupOxygenView(frame_, this);
  frame_.OxygenView = View;
  return View;
}

QAction* CSetupOxygenDlg::MenuAction(int commandId) const {
  switch (commandId) {
    case minires::ID_OXYGEN_SEND: return send_;
    case minires::ID_OXYGEN_READ: return read_;
    case minires::ID_INTERPOLATE: return interpolate_;
    default: return nullptr;
  }
}

void CSetupOxygenDlg::OnSendData() {
  if (View) View->CommitSelection();
  if (send_data_) send_data_();
}

void CSetupOxygenDlg::OnReadData() {
  if (View) View->CommitSelection();
  if (read_data_) read_data_();
}

void CSetupOxygenDlg::OnInterpolate() {
  if (View) View->Interpolate();
}

void CSetupOxygenDlg::done(int result) {
  if (View) View->CommitSelection();
  QDialog::done(result);
}

void CSetupOxygenDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
  frame.OxygenDlg = nullptr;
  frame.OxygenDlgOpen = 0;
}

}  // namespace mini
