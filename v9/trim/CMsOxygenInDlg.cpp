#include "v9/trim/CMsOxygenInDlg.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include "v9/app/CMainFrame.h"
#include "v9/core/FrameModel.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsOxygenInView.h"

namespace v9 {

namespace {
constexpr int kSendDataToEcu = 32823;
constexpr int kReadDataFromEcu = 32824;
}  // namespace

CMsOxygenInDlg::CMsOxygenInDlg(FrameModel& frame, QWidget* parent)
    : QDialog(parent), Frame(frame) {
  setWindowTitle(QStringLiteral("Oxygen sensor internal characteristics setup."));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menu = new QMenuBar(this);
  QMenu* setup = menu->addMenu(QStringLiteral("Setup"));
  send_ = setup->addAction(QStringLiteral("Send data to Ecu..."), this, &CMsOxygenInDlg::OnSendData);
  setup->addSeparator();
  read_ = setup->addAction(QStringLiteral("Read data from Ecu..."), this, &CMsOxygenInDlg::OnReadData);
  QMenu* table = menu->addMenu(QStringLiteral("Table"));
  interpolate_ = table->addAction(QStringLiteral("Interpolate"), this, &CMsOxygenInDlg::OnInterpolate);
  layout->setMenuBar(menu);
  View = new CMsOxygenInView(frame, this);
  layout->addWidget(View);
  // 841 x 238 dialog units of an 8-point dialog font.
  resize(1262, 387);
  View->OnInitialUpdate();
}

QAction* CMsOxygenInDlg::MenuAction(int commandId) const {
  switch (commandId) {
    case kSendDataToEcu:
      return send_;
    case kReadDataFromEcu:
      return read_;
    case v9res::ID_INTERPOLATE:
      return interpolate_;
    default:
      return nullptr;
  }
}

void CMsOxygenInDlg::showEvent(QShowEvent* event) {
  // The page is open from the moment it shows: grid commits store it and
  // the transfers move its page even before its first paint.
  Frame.OxygenDlgOpen = true;
  QDialog::showEvent(event);
  if (View) View->Grid->setFocus();
}

void CMsOxygenInDlg::done(int result) {
  if (View) View->CommitPendingEdit();
  QDialog::done(result);
}

void CMsOxygenInDlg::OnSendData() {
  if (View) View->CommitPendingEdit();
  if (auto* main = dynamic_cast<CMainFrame*>(&Frame)) main->OnSendData();
}

void CMsOxygenInDlg::OnReadData() {
  if (View) View->CommitPendingEdit();
  if (auto* main = dynamic_cast<CMainFrame*>(&Frame)) main->OnReadData();
}

void CMsOxygenInDlg::OnInterpolate() {
  if (!View) return;
  View->CommitPendingEdit();
  View->OnInterpolate();
}

}  // namespace v9
