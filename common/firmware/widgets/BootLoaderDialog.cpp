/*
 * Puts the update sequence into a window. Port bytes and timer ticks go to the BootSequence, and
 * AfterEvent then carries its state to the widgets and, once it has finished, closes the port,
 * shows the result and ends the dialog. The setup methods only work out places and titles
 * beforehand. Attach creates the sequence and has to come before the job begins or the dialog is
 * painted, because both use sequence_ directly.
 */
#include "common/firmware/widgets/BootLoaderDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "common/files/RegularFile.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "platform/widgets/ListWidth.h"

namespace common::firmware {

void BootDialogSetup::SizeInDlu(int width, int height) {
  size = BootLoaderDialog::Dlu(0, 0, width, height).size();
  // The progress bar fills the bottom 14 units over the whole width: for a height of 200 it starts
  // at 186.
  progress = BootLoaderDialog::Dlu(0, height - 14, width, 14);
}

void BootDialogSetup::PlaceFileButtons(int openFileTop, int portListTop) {
  openFile = BootLoaderDialog::Dlu(273, openFileTop, 85, 12);
  portCombo = BootLoaderDialog::Dlu(273, portListTop, 85, 12);
}

void BootDialogSetup::PlaceStatusLine(int top) { statusLine = platform::EdgeRect(15, top, 550, top + 20); }

void BootDialogSetup::PlaceLamp(int top, int bottom, int captionTop) {
  // The two captions differ in length, so each has its own left edge. Their y is the top of the
  // text; paintEvent turns it into a baseline.
  lamp = platform::EdgeRect(412, top, 537, bottom);
  foundAt = {430, captionTop};
  notFoundAt = {440, captionTop};
}

void BootDialogSetup::TitleBoxes(const QString& version) {
  confirmTitle = QStringLiteral("Quelt.Bootloader %1 < Prepare to update firmware >").arg(version);
  successTitle = QStringLiteral("Quelt. Bootloader %1 < New frimware update. >").arg(version);
  noAnswerTitle = QStringLiteral("Quelt.Bootloader %1 < Bootloader Error >").arg(version);
}

BootLoaderDialog::BootLoaderDialog(BootDialogSetup setup, QWidget* parent)
    : JobDialog(parent), setup_(std::move(setup)) {
  // The parameter has been moved from, so everything from here on must read setup_.
  setWindowTitle(setup_.title);
  setFixedSize(setup_.size);
  setModal(true);

  // The font has to exist before AddField and AddCaption, which give it to their widgets.
  DialogFont = platform::MakeFont("Tahoma", 14, 700);
  DialogFont.setStyleHint(QFont::SansSerif);
  FileEdit = AddField(setup_.fileEdit);
  OpenFileButton = new QPushButton(QStringLiteral("Open File"), this);
  OpenFileButton->setGeometry(setup_.openFile);
  connect(OpenFileButton, &QPushButton::clicked, this, &BootLoaderDialog::OnOpenFile);
  PortCombo = new QComboBox(this);
  PortCombo->setGeometry(setup_.portCombo);
  // Editable so that ShowPort can show a name the list lacks, and disabled so that the user cannot
  // change it.
  PortCombo->setEditable(true);
  PortCombo->setEnabled(false);
  platform::KeepListEntriesWhole(PortCombo);
  Progress = new QProgressBar(this);
  Progress->setGeometry(setup_.progress);
  Progress->setRange(0, setup_.settings.recordCount);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  StatusLine = AddCaption(setup_.texts.ready, setup_.statusLine);
  Picture = new common::gauges::ProgramPicture(setup_.pictureLook, this);
  Picture->setGeometry(setup_.picture);

  // The port names, sorted as the list shows them.
  QStringList names = setup_.portNames;
  // Only the copy is sorted. setup_.portNames stays in port order, because ShowPort indexes it by
  // port number; as text, "Com 10" would come before "Com 2".
  std::sort(names.begin(), names.end());
  PortCombo->addItems(names);
}

BootLoaderDialog::~BootLoaderDialog() = default;

void BootLoaderDialog::Attach(common::transfer::TransferHost& host, const BootProtocol& protocol) {
  // The sequence keeps references to the protocol and to records_, so the protocol must live as
  // long as the dialog's sequence, and a change to records_ is seen by it at once.
  sequence_ = std::make_unique<BootSequence>(host, protocol, records_, setup_.settings, setup_.texts);
  ShowPort();
}

void BootLoaderDialog::Shutdown() {
  // Unlike CancelJob, this also works for a dialog that was never attached.
  if (sequence_) sequence_->Cancel();
  StopPort();
}

QLineEdit* BootLoaderDialog::AddField(const QRect& geometry) {
  auto* e = new QLineEdit(this);
  e->setGeometry(geometry);
  e->setFont(DialogFont);
  e->setReadOnly(true);
  e->setEnabled(false);
  return e;
}

QLabel* BootLoaderDialog::AddCaption(const QString& text, const QRect& geometry) {
  auto* s = new QLabel(text, this);
  s->setFont(DialogFont);
  s->setGeometry(geometry);
  return s;
}

void BootLoaderDialog::OnPortBytes(const std::uint8_t* data, std::size_t count) {
  // Bytes may still arrive after the job has ended, for instance while the result box is open;
  // they must not set off AfterEvent again.
  if (!sequence_ || JobEnded()) return;
  sequence_->OnBytes(data, count);
  AfterEvent();
}

void BootLoaderDialog::OnPortTimer(int id) {
  if (!sequence_ || JobEnded()) return;
  sequence_->OnTimer(id);
  AfterEvent();
}

void BootLoaderDialog::BeginJob() {
  OnBegin();
  sequence_->Begin();
}

void BootLoaderDialog::ShowPort() {
  const int port = sequence_->PortNumber();
  // AfterEvent comes here after every event, so the list is touched only when the port has
  // changed.
  if (port == shownPort_) return;
  shownPort_ = port;
  // Ports beyond the list have no name in it: the edit shows one of the
  // same form.
  const QStringList& names = setup_.portNames;
  // Port numbers start at 1: port 3 is names[2].
  const QString name = port >= 1 && port <= names.size() ? names[port - 1]
                                                          : platform::QFormat("Com %d ", port);
  // Looked up by text, since the sorted list's positions are not port numbers.
  const int index = port >= 1 && port <= names.size() ? PortCombo->findText(name) : -1;
  PortCombo->setCurrentIndex(index);
  // Must follow setCurrentIndex, because an index of -1 empties the edit field.
  if (index < 0) PortCombo->setEditText(name);
}

void BootLoaderDialog::AfterEvent() {
  const BootSequence& seq = *sequence_;
  StatusLine->setText(seq.StatusText());
  Progress->setValue(seq.ProgressPosition());
  ShowPort();
  // The device stays found for the rest of the run, so the flag limits this to one showing. The
  // repaint turns the lamp green.
  if (seq.DeviceFound() && !identityShown_) {
    identityShown_ = true;
    ShowIdentity(seq.Identity());
    update();
  }
  if (!seq.Finished() || !EndJob()) return;
  // The port is stopped before a box opens, so it is not held while the user reads.
  StopPort();
  if (seq.Phase() == BootPhase::Succeeded) {
    platform::MessageBox(this, setup_.successText, setup_.successTitle, platform::BoxButtons::Ok,
                         platform::BoxIcon::Information);
    done(QDialog::Accepted);
    return;
  }
  // A cancelled update closes without a box; both ends give Rejected.
  if (seq.Phase() == BootPhase::Failed)
    platform::MessageBox(this, seq.FailureText(), setup_.noAnswerTitle, platform::BoxButtons::Ok,
                         platform::BoxIcon::Warning);
  done(QDialog::Rejected);
}

void BootLoaderDialog::OnOpenFile() {
  if (JobEnded() || (sequence_->Phase() != BootPhase::Search && sequence_->Phase() != BootPhase::Found))
    return;  // the records must not change under a running update
  const QString path = platform::GetOpenFileName(this, QStringLiteral("Open"),
                                                 QStringLiteral("File Parameter(*.bin)"),
                                                 QStringLiteral("bin"));
  if (path.isEmpty()) return;
  // A pipe or a device is never read: the records stay as they were.
  if (const QString kind = common::files::NonRegularKind(path); !kind.isEmpty()) {
    platform::MessageBox(this, QStringLiteral("Can not open firmware file!..., %1 is %2, not a regular file...")
                                   .arg(path, kind),
                         setup_.fileErrorTitle, platform::BoxButtons::Ok, platform::BoxIcon::Warning);
    return;
  }
  LoadFile(path);
}

void BootLoaderDialog::OnUpdateFirmware() {
  if (JobEnded() || !MayUpdate()) return;
  if (platform::MessageBox(this, setup_.confirmText, setup_.confirmTitle, platform::BoxButtons::YesNo,
                           platform::BoxIcon::Question) != platform::IDYES)
    return;
  // Time has passed with the box open, so the sequence checks its conditions anew. If it refuses,
  // the buttons stay as they were.
  if (!sequence_->StartUpdate()) return;
  // A dialog may have no update button, hence the test.
  if (updateButton_) updateButton_->setEnabled(false);
  OpenFileButton->setEnabled(false);
  // Shows the new state now instead of at the next tick or byte.
  AfterEvent();
}

void BootLoaderDialog::CancelJob() {
  sequence_->Cancel();
  StopPort();
}

void BootLoaderDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const bool found = sequence_->DeviceFound();
  const QColor colour = found ? QColor(0, 255, 0) : QColor(255, 0, 0);
  p.setPen(colour);
  p.setBrush(colour);
  // drawRect with a one-pixel pen covers one pixel more than the size given, so a lamp 125 wide is
  // passed as 124.
  p.drawRect(setup_.lamp.adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  const QPoint at = found ? setup_.foundAt : setup_.notFoundAt;
  // drawText takes the baseline: a top of 100 with an ascent of 12 is drawn at 112.
  p.drawText(QPoint(at.x(), at.y() + p.fontMetrics().ascent()),
             found ? setup_.foundText : setup_.notFoundText);
}

}  // namespace common::firmware
