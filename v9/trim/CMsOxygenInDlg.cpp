#include "v9/trim/CMsOxygenInDlg.h"

#include <QVBoxLayout>

#include "v9/core/FrameModel.h"
#include "v9/core/WindowCommands.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsOxygenInView.h"

namespace v9 {

CMsOxygenInDlg::CMsOxygenInDlg(FrameModel& frame, QWidget* parent)
    // 841 x 238 dialog units of an 8-point dialog font.
    : OxygenSetupDialog(QStringLiteral("Oxygen sensor internal characteristics setup."),
                        {v9res::ID_OXYGEN_SEND, v9res::ID_OXYGEN_READ, v9res::ID_INTERPOLATE}, 1262, 387, parent),
      Frame(frame) {
  View = new CMsOxygenInView(frame, this);
  ViewLayout()->addWidget(View);
  View->OnInitialUpdate();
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
  if (Frame.Window) Frame.Window->OnSendData();
}

void CMsOxygenInDlg::OnReadData() {
  if (View) View->CommitPendingEdit();
  if (Frame.Window) Frame.Window->OnReadData();
}

void CMsOxygenInDlg::OnInterpolate() {
  if (!View) return;
  View->CommitPendingEdit();
  View->OnInterpolate();
}

}  // namespace v9
