#pragma once
// The program's transfers with the ECU as shared transfer machines: one
// page read or written (OnePageTransfer), all pages in turn
// (AllPagesTransfer). Each drives PageExchange through the dialog's port
// and timers, and tells its dialog the caption, the progress and the box
// to show at its end.
//
// While the program waits for the ECU a 2000 ms no-response time always
// runs and every byte of a page's words starts it again (once they are
// all in, the quiet time that judges them runs instead); the one-byte
// answer to a write request has 2000 ms from its first byte for the line
// to fall quiet behind it, else the transfer ends in the box of a line
// that never went quiet. A reply shorter
// than the page and followed by silence ends the transfer with the
// no-response message, as does a port that does not open; a reply longer
// than the page ends it with a message that tells how many bytes came.
// The port opens at the first start tick, and the first request goes out
// once the line is quiet (common/transfer/Transfer.h); a page started on
// the open port whose exchange heard bytes in its start delay waits for a
// quiet line again. The image changes only when the whole transfer
// succeeded.
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/transfer/Transfer.h"
#include "mini/core/EcuPages.h"
#include "mini/core/LiveFrame.h"
#include "mini/core/PageExchange.h"
#include "platform/Boxes.h"

namespace mini {

class FrameModel;
using common::transfer::TransferHost;
using common::transfer::TransferOutcome;

// A box a transfer dialog shows at its end.
struct TransferBox {
  QString text;
  QString title;
  platform::BoxIcon icon = platform::BoxIcon::Warning;
};

// The titles of the two dialogs' boxes ("<prefix> < Communication error >").
inline const char* const kOnePageTitle = "TORQUILL v2015";
inline const char* const kAllPagesTitle = "MINI TORQUILL v8.9";

// What a transfer dialog shows of its machine.
class EcuTransfer : public common::transfer::Transfer {
 public:
  virtual QString Caption() const = 0;
  virtual int ProgressPosition() const = 0;
  virtual int ProgressMaximum() const = 0;
  // The page bar of the all-pages transfer (-1: none).
  virtual int PagePosition() const { return -1; }
  // The box to show once finished (none: no box): for a line that never
  // went quiet the communication error under the dialog's title, else the
  // machine's own (EndBox).
  std::optional<TransferBox> ClosingBox() const;
  virtual std::optional<TransferBox> EndBox() const = 0;
  // The prefix of the dialog's box titles: the one-page dialog's, which
  // the flash datalog's shares, unless the machine says otherwise.
  virtual const char* TitlePrefix() const { return kOnePageTitle; }

 protected:
  // A transfer on the line the live link had at `baudRate`.
  EcuTransfer(TransferHost& host, int baudRate) : common::transfer::Transfer(host, {baudRate, kLiveExchange}) {}
};
// The box of an exchange's failure under the dialog's title prefix, with
// `text` (none: the outcome's own text).
std::optional<TransferBox> ExchangeFailureBox(PageExchange::Outcome outcome, const char* titlePrefix,
                                              const QString& text = {});

// A transfer of page exchanges on the dialog's port, one at a time in
// exchange_. The first start tick opens the port (a port that does not
// open fails the transfer with the no-response box) and waits for a quiet
// line, after which the exchange sends its request; an exchange begun on
// the open port that heard bytes in its start delay waits for a quiet line
// again before it. Every other tick and every byte goes to the exchange. A
// failed exchange ends the transfer with its box under the dialog's title
// prefix.
class ExchangeTransfer : public EcuTransfer {
 public:
  std::optional<TransferBox> EndBox() const override;
  const char* TitlePrefix() const override { return titlePrefix_; }

 protected:
  ExchangeTransfer(TransferHost& host, int portNumber, int baudRate, const char* titlePrefix)
      : EcuTransfer(host, baudRate), portNumber_(portNumber), titlePrefix_(titlePrefix) {}
  // Carries out what the exchange asked for; once it has ended, a failure
  // ends the transfer and a page done goes to PageDone.
  void Apply(const PageExchange::Actions& a);
  virtual void PageDone() = 0;

  std::unique_ptr<PageExchange> exchange_;

 private:
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  void LineQuiet() override;
  void KillAllTimers() override;

  int portNumber_;
  const char* titlePrefix_;
  PageExchange::Outcome failure_ = PageExchange::Outcome::Running;
};

class OnePageTransfer : public ExchangeTransfer {
 public:
  // A read of `pageId` into `image` (the image changes only on success).
  OnePageTransfer(TransferHost& host, ParameterImage& image, int pageId, int portNumber, int baudRate);
  // A write of `words` as page `pageId`, committed with `commit`.
  OnePageTransfer(TransferHost& host, ParameterImage& image, int pageId, const PageWords& words,
                  const PageCommitCode& commit, int portNumber, int baudRate);

  void Begin() override;

  QString Caption() const override;
  int ProgressPosition() const override { return exchange_->WordIndex(); }
  int ProgressMaximum() const override { return kPageWordCount; }
  const PageExchange& Exchange() const { return *exchange_; }

 private:
  void PageDone() override { Finish(TransferOutcome::Succeeded); }
};

class AllPagesTransfer : public ExchangeTransfer {
 public:
  static constexpr int kBaudRate = 19200;
  static constexpr int kNextPageMs = 1000;

  // Reads every page of the sequence into a copy of the frame's image and
  // takes the copy (and page 23's words) only when all arrived.
  static std::unique_ptr<AllPagesTransfer> Read(TransferHost& host, FrameModel& frame, int portNumber);
  // Writes every page of the sequence from the frame's image; page 23
  // carries the words of the last complete read of all pages and is
  // skipped when there was none.
  static std::unique_ptr<AllPagesTransfer> Write(TransferHost& host, FrameModel& frame, int portNumber,
                                                 const PageCommitCode& commit);

  void Begin() override;

  QString Caption() const override;
  int ProgressPosition() const override { return exchange_ ? exchange_->WordIndex() : 0; }
  int ProgressMaximum() const override { return kPageWordCount; }
  int PagePosition() const override { return position_; }

 private:
  AllPagesTransfer(TransferHost& host, FrameModel& frame, bool read, int portNumber,
                   std::optional<PageCommitCode> commit);
  void StartPage(const PageExchange::Timing& timing);
  void PageDone() override;

  FrameModel& frame_;
  bool read_;
  std::optional<PageCommitCode> commit_;
  // A read's pages so far, in order: unpacked into the image only when the
  // last one has arrived, so that a read cut short leaves it as it was.
  std::vector<std::pair<int, PageWords>> pagesRead_;
  int position_ = 0;  // sequence position of the page in transfer (16: all done)
};

}  // namespace mini
