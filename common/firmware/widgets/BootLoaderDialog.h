#pragma once
// The shell of a firmware update dialog: the update sequence, the file
// records, the "Open File" button, the port list, the progress bar, the
// status line and the found-device lamp, and the run from the search to
// the success or error box. A program's dialog derives from it with its
// own setup (title, sizes, texts, port names), its own port (constructed
// with handlers that call OnPortBytes and OnPortTimer, then handed over
// with Attach) and its own identity fields and update checks.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/firmware/BootSequence.h"
#include "common/gauges/ProgramPicture.h"
#include "common/firmware/FirmwareRecords.h"
#include "common/transfer/widgets/JobDialog.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace common::firmware {

// The texts start as the bootloaders of both ECUs show them; a program
// sets its titles, its layout and whatever else differs.
struct BootDialogSetup {
  QString title;
  QSize size;
  BootSettings settings;  // its recordCount is also the progress bar's range
  BootTexts texts{QStringLiteral("Ready...."),
                  QStringLiteral("Found device..."),
                  QStringLiteral("Erase flash memory..."),
                  QStringLiteral("Erase flash memory start..."),
                  QStringLiteral("Erase flash memory success..."),
                  "Flash programming sector %d......... %d %%, Do not turn off switch !!!"};
  QStringList portNames;  // the names of ports 1, 2, ... as the program lists them

  QRect fileEdit, openFile, portCombo, progress, statusLine;
  // The lamp that tells whether the bootloader answered, and where its
  // two captions start (their top edge).
  QRect lamp;
  QPoint foundAt, notFoundAt;
  // The program's picture and where it stands.
  common::gauges::PictureLook pictureLook;
  QRect picture;
  QString foundText = QStringLiteral("Found Device");
  QString notFoundText = QStringLiteral("No Device");

  // Yes/No before the update
  QString confirmText = QStringLiteral(
      "Are you sure, Please stop engine, System will be to reset Ecm, And replace new firmware....");
  QString confirmTitle;
  QString successText = QStringLiteral(
      "New frimware download success...., Please turn off and turn on switch again for reset "
      "system...");
  QString successTitle;
  // The title of the box of a failed update (the bootloader fell silent or
  // refused a record; the sequence's texts say which).
  QString noAnswerTitle;
  // The title of the boxes about the chosen file.
  QString fileErrorTitle;

  // The layout both bootloaders share, in the units of their templates:
  // the dialog of `width` x `height` dialog units with the progress bar
  // along its bottom edge;
  void SizeInDlu(int width, int height);
  // "Open File" and the port list in the right-hand column, at their tops
  // in dialog units;
  void PlaceFileButtons(int openFileTop, int portListTop);
  // the status line at `top` pixels, and the lamp at the right from `top`
  // to `bottom` pixels with its captions at `captionTop`.
  void PlaceStatusLine(int top);
  void PlaceLamp(int top, int bottom, int captionTop);
  // The boxes' titles name the bootloader's `version` ("v2").
  void TitleBoxes(const QString& version);
};

class BootLoaderDialog : public common::transfer::JobDialog {
  Q_OBJECT
 public:
  ~BootLoaderDialog() override;

  // "Open File": reads a firmware file chosen by the user while no update
  // runs.
  void OnOpenFile();
  // The update button: the program's checks, the confirmation, then the
  // update.
  void OnUpdateFirmware();

  const BootSequence& Sequence() const { return *sequence_; }
  const FirmwareRecords& Records() const { return records_; }

  QFont DialogFont;
  QLineEdit* FileEdit = nullptr;
  QPushButton* OpenFileButton = nullptr;
  QComboBox* PortCombo = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* StatusLine = nullptr;
  common::gauges::ProgramPicture* Picture = nullptr;

  // Dialog units of a template in font "MS Shell Dlg" 8, in pixels.
  static QRect Dlu(int x, int y, int w, int h) {
    return {x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8};
  }

 protected:
  explicit BootLoaderDialog(BootDialogSetup setup, QWidget* parent);

  // Once the program's port exists: the sequence runs on it.
  void Attach(common::transfer::TransferHost& host, const BootProtocol& protocol);
  // The port's handlers forward here.
  void OnPortBytes(const std::uint8_t* data, std::size_t count);
  void OnPortTimer(int id);
  // The derived dialog's destructor calls this while its port still
  // exists: the sequence stops and the port with it.
  void Shutdown();
  // The button that starts the update; disabled once it runs.
  void SetUpdateButton(QAbstractButton* button) { updateButton_ = button; }

  // A read-only, disabled field and a caption in the dialog's font.
  QLineEdit* AddField(const QRect& geometry);
  QLabel* AddCaption(const QString& text, const QRect& geometry);

  FirmwareRecords& MutableRecords() { return records_; }

  // Every timer stopped, the port closed, no more events.
  virtual void StopPort() = 0;
  // Just before the search starts.
  virtual void OnBegin() {}
  // The bootloader answered: its identify reply.
  virtual void ShowIdentity(const std::vector<std::uint8_t>& reply) = 0;
  // The user chose `path` (while no update runs): the records are read.
  virtual void LoadFile(const QString& path) = 0;
  // The update may start (false after telling the user why not).
  virtual bool MayUpdate() = 0;

  void paintEvent(QPaintEvent* event) override;

 private:
  // The first show starts the search; the close box and Escape stop
  // whatever runs.
  void BeginJob() override;
  void CancelJob() override;
  void AfterEvent();
  void ShowPort();

  BootDialogSetup setup_;
  FirmwareRecords records_;
  std::unique_ptr<BootSequence> sequence_;
  QAbstractButton* updateButton_ = nullptr;
  bool identityShown_ = false;
  int shownPort_ = -1;
};

}  // namespace common::firmware
