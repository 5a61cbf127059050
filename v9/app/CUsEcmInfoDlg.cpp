/*
 * Runs one identity request over the dialog's own port: BeginJob starts it, the port's callbacks
 * pass it bytes and timer events, and the fields are filled once a reply is accepted. Failure,
 * cancelling and destruction each end the request's work and stop the port, and the callbacks do
 * nothing once the job has ended.
 */
#include "v9/app/CUsEcmInfoDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Gdi.h"
#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 4095;
}  // namespace

// The callbacks use request_, which is built after port_ because it takes the port by reference;
// they must not run before both exist.
CUsEcmInfoDlg::CUsEcmInfoDlg(FrameModel& frame, LinkEngine& link, QWidget* parent)
    : JobDialog(parent),
      port_(
          kInBufferSize,
          [this](const std::uint8_t* data, std::size_t count) {
            if (JobEnded()) return;
            request_.OnBytes(data, count);
            ShowTexts();
          },
          [this](int id) {
            if (JobEnded()) return;
            request_.OnTimer(id);
            EndOnFailure();
          }),
      request_(port_, frame, link) {
  setWindowTitle(QStringLiteral("Ecm Infomation"));
  setFixedSize(509, 317);
  setModal(true);

  TextFont = platform::MakeFont("Tahoma", 14, 700);
  TextFont.setStyleHint(QFont::SansSerif);
  auto label = [this](const char* text, int l, int t, int r, int b) {
    auto* s = new QLabel(QString::fromUtf8(text), this);
    s->setFont(TextFont);
    s->setGeometry(platform::EdgeRect(l, t, r, b));
  };
  label("MODEL : ", 20, 15, 80, 35);
  label("S/N : ", 20, 38, 80, 58);
  label("Firmware version : ", 20, 62, 150, 82);
  label("Hardware version : ", 20, 85, 150, 105);
  // Each field is 23 pixels high and the tops are 23 apart, so the first, at 11, ends where the
  // second begins, at 34.
  auto edit = [this](int top) {
    auto* e = new QLineEdit(this);
    e->setFont(TextFont);
    e->setReadOnly(true);
    e->setEnabled(false);
    e->setGeometry(155, top, 354, 23);
    return e;
  };
  ModelEdit = edit(11);
  SerialEdit = edit(34);
  FirmwareEdit = edit(57);
  HardwareEdit = edit(80);

  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setGeometry(419, 281, 80, 26);
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

CUsEcmInfoDlg::~CUsEcmInfoDlg() {
  if (EndJob()) request_.End();
  // Stopped while request_ still exists, since members are destroyed in reverse order and request_
  // goes before port_.
  port_.Stop();
}

void CUsEcmInfoDlg::BeginJob() { request_.Begin(); }

void CUsEcmInfoDlg::CancelJob() {
  request_.End();
  port_.Stop();
}

void CUsEcmInfoDlg::EndOnFailure() {
  // The outcome is tested first, so a request still running does not have its job ended here.
  if (request_.Outcome() != TransferOutcome::Failed || !EndJob()) return;
  // The port stops before the box opens, because a modal box keeps handling events while it waits.
  port_.Stop();
  platform::MessageBox(this, request_.FailureText(), QString::fromUtf8(kCommunicationErrorTitle),
                       platform::BoxButtons::Ok, platform::BoxIcon::Warning);
  done(QDialog::Rejected);
}

void CUsEcmInfoDlg::ShowTexts() {
  // Called after each batch of bytes; an incomplete reply leaves the fields as they are.
  if (!request_.ReplyAccepted()) return;
  ModelEdit->setText(request_.ModelText());
  SerialEdit->setText(request_.SerialText());
  FirmwareEdit->setText(request_.FirmwareText());
  HardwareEdit->setText(request_.HardwareText());
}

}  // namespace v9
