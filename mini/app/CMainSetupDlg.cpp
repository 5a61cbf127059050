/*
 * Looks for the ECU on a serial control of the dialog's own while letting the user edit the
 * frame's link settings. Bytes and port loss reach Search through Port, timer ticks through
 * OnTimer, and Search answers with callbacks that move the port list, fill the identity fields or
 * report a busy line. Search->ScanIndex() is the port position shared by the settings, APPLY and
 * READ. APPLY closes the port, stores the choice and restarts the search; READ and CANCEL both
 * stop the search before going on.
 */
#include "mini/app/CMainSetupDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/LinkSetupLists.h"
#include "common/forms/widgets/SetupControls.h"
#include "common/link/PortScan.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkSetupRules.h"
#include "mini/core/StaticTables.h"
#include "platform/Gdi.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

namespace {
// Dialog units of the template ("MS Shell Dlg" 8) in pixels.
QRect Du(int x, int y, int w, int h) { return QRect(x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8); }
}  // namespace

CMainSetupDlg::CMainSetupDlg(FrameModel& frame, std::function<void(int)> readAll,
                             std::unique_ptr<platform::CommControl> comm, QWidget* parent)
    : QDialog(parent),
      MainFrame(&frame),
      Timers([this](int id) { OnTimer(id); }),
      SerialControl(std::move(comm)),
      readAll_(std::move(readAll)) {
  setWindowTitle(QStringLiteral("ECM parameter"));
  // The template's own labels and buttons are in the template's font.
  setFont(common::forms::TemplateFont());
  // Du works in integers, so fractions are dropped: 283 x 206 units become 424 x 334 pixels.
  const QRect size = Du(0, 0, 283, 206);
  setFixedSize(size.width(), size.height());
  ApplyButton = new QPushButton(QStringLiteral("APPLY"), this);
  ApplyButton->setGeometry(Du(7, 179, 65, 22));
  SendButton = new QPushButton(QStringLiteral("SEND"), this);
  SendButton->setGeometry(Du(75, 179, 65, 22));
  SendButton->setEnabled(false);
  ReadButton = new QPushButton(QStringLiteral("READ"), this);
  ReadButton->setGeometry(Du(143, 179, 65, 22));
  CancelButton = new QPushButton(QStringLiteral("CANCEL"), this);
  CancelButton->setGeometry(Du(211, 179, 65, 22));
  auto edit = [this](QRect r) {
    auto* e = new QLineEdit(this);
    e->setGeometry(r);
    e->setEnabled(false);
    return e;
  };
  auto label = [this](const char* text, QRect r) {
    auto* l = new QLabel(QString::fromLatin1(text), this);
    l->setGeometry(r);
  };
  SerialEdit = edit(Du(62, 76, 109, 14));
  label("Serial number", Du(8, 79, 50, 8));
  label("Model", Du(8, 96, 20, 8));
  ModelEdit = edit(Du(33, 93, 138, 14));
  label("Unit Type", Du(177, 96, 34, 8));
  UnitTypeEdit = edit(Du(214, 93, 61, 14));
  auto* comment = new QGroupBox(QStringLiteral("Comment"), this);
  comment->setGeometry(Du(8, 113, 267, 62));
  label("-Pc software version 8.8", Du(17, 129, 249, 40));
  label("Firmware version", Du(177, 79, 58, 8));
  FirmwareEdit = edit(Du(235, 76, 40, 14));

  connect(ApplyButton, &QPushButton::clicked, this, &CMainSetupDlg::OnApply);
  connect(ReadButton, &QPushButton::clicked, this, &CMainSetupDlg::OnReadAll);
  connect(CancelButton, &QPushButton::clicked, this, &CMainSetupDlg::OnCancel);
  // Runs last because it starts the search and sets up APPLY, READ and the edit fields, which must
  // all exist by then.
  OnInitDialog();
}

// Search was built on Port, and Port on SerialControl, so they are torn down in the reverse order.
// The control is closed last, and only if it is still open.
CMainSetupDlg::~CMainSetupDlg() {
  Search.reset();
  Port.reset();
  if (SerialControl && SerialControl->PortOpen()) SerialControl->SetPortOpen(false);
}

void CMainSetupDlg::OnInitDialog() {
  if (!SerialControl) SerialControl = std::make_unique<platform::SerialCommControl>();
  Port = std::make_unique<common::transfer::CommTransferHost>(
      *SerialControl, Timers, IdentitySearch::kInBufferSize,
      [this](const std::uint8_t* data, std::size_t count) {
        // Port exists before Search and outlives it in the destructor, so both callbacks check for
        // a null Search.
        if (Search) Search->OnBytes(data, count);
      },
      [this] {
        if (Search) Search->OnPortRemoved();
      });
  Search = std::make_unique<IdentitySearch>(*Port, MainFrame->PortFixed);
  Search->onPortOpened = [this](int scanIndex) {
    const int sel = PortSelectionFor(scanIndex);
    // A negative selection means the list has no entry for that scan index; the list then keeps
    // what it shows.
    if (sel >= 0) PortList->setCurrentIndex(sel);
  };
  Search->onIdentity = [this](const EcuIdentity& id) { ShowIdentity(id); };
  Search->onLineBusy = [this](const QString& text) {
    platform::MessageBox(this, text, QStringLiteral("TORQUILL v2015 < Communication error >"),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
    // The search has stopped: APPLY starts it again.
    ApplyButton->setEnabled(true);
  };

  lists_ = common::forms::AddLinkLists(
      this,
      {platform::EdgeRect(5, 10, 417, 110), platform::EdgeRect(200, 30, 260, 52),
       platform::EdgeRect(200, 52, 280, 74), platform::EdgeRect(200, 75, 260, 97)},
      {PortNameTable(), BaudRateTable(), MonitorIntervalTable()}, [this] { ApplyButton->setEnabled(true); });
  PortList = lists_.port;
  BaudList = lists_.baud;
  IntervalList = lists_.interval;
  ManualSelect = new QCheckBox(QStringLiteral("Enable manual select"), this);
  ManualSelect->setGeometry(platform::EdgeRect(275, 30, 410, 50));
  ManualSelect->setFont(lists_.listFont);
  connect(ManualSelect, &QCheckBox::clicked, this, &CMainSetupDlg::OnManualSelect);
  for (QLineEdit* e : {SerialEdit, ModelEdit, UnitTypeEdit, FirmwareEdit}) e->setFont(lists_.captionFont);

  LoadSettings();
  // Must follow LoadSettings, which sets the scan index the search starts from.
  Search->Begin();
}

// The interval list is left out on purpose: it stays usable whether or not the port is fixed.
void CMainSetupDlg::EnableLists(bool on) {
  PortList->setEnabled(on);
  BaudList->setEnabled(on);
}

void CMainSetupDlg::LoadSettings() {
  FrameModel& f = *MainFrame;
  common::forms::ShowLinkSettings(lists_, {PortSelectionFor, BaudSelectionFor, IntervalSelectionFor}, f);
  // The search starts at the frame's port (entries beyond the list count
  // too).
  Search->ScanIndex() = common::link::ScanStartIndex(f.PortIndex);
  // The lists' callback can only enable APPLY. Disabling it after ShowLinkSettings keeps it off at
  // the start even if filling the lists ran that callback.
  ApplyButton->setEnabled(false);
  ManualSelect->setChecked(f.PortFixed != 0);
  EnableLists(f.PortFixed != 0);
  ReadButton->setEnabled(false);
}

// An empty model leaves the text already in the field, while serial number, unit type and firmware
// are overwritten even with empty text.
void CMainSetupDlg::ShowIdentity(const EcuIdentity& id) {
  if (!id.model.isEmpty()) ModelEdit->setText(id.model);
  SerialEdit->setText(id.serial);
  ReadButton->setEnabled(static_cast<bool>(readAll_));
  UnitTypeEdit->setText(id.unitType);
  FirmwareEdit->setText(id.firmware);
}

// The port is closed before the settings change, and the search restarts only once the frame holds
// them. With no port selected (index -1) the scan index stays where it was.
void CMainSetupDlg::OnApply() {
  Search->ClosePortForApply();
  LinkSetupChoice choice{PortList->currentIndex(), BaudList->currentIndex(), IntervalList->currentIndex()};
  if (choice.port >= 0) Search->ScanIndex() = choice.port;
  ApplyLinkSetup(*MainFrame, choice);
  ApplyButton->setEnabled(false);
  Search->Restart();
}

void CMainSetupDlg::OnReadAll() {
  Search->Stop();
  // The scan index counts from 0 and the port number from 1, so index 2 is read on port 3. The
  // search is stopped first.
  if (readAll_) readAll_(Search->ScanIndex() + 1);
}

void CMainSetupDlg::OnCancel() {
  Search->Stop();
  // The call is qualified because this class's own reject() leads back to OnCancel; an unqualified
  // call would recurse without end.
  QDialog::reject();
}

void CMainSetupDlg::OnManualSelect() {
  // The frame's flag is the state that counts, and the box and lists are set from it. It flips at
  // once, without waiting for APPLY. Calling setChecked does not emit clicked, so this handler is
  // not entered again.
  MainFrame->PortFixed = !MainFrame->PortFixed;
  ManualSelect->setChecked(MainFrame->PortFixed != 0);
  EnableLists(MainFrame->PortFixed != 0);
}

}  // namespace mini
