/*
 * Runs page exchanges with the ECU over the dialog's port, either one page or the whole sequence.
 * Timer ticks, received bytes and the quiet-line signal all go to the current PageExchange, and
 * Apply carries out the actions it returns on the line. When an exchange ends, Apply either
 * finishes the transfer with a failure or calls PageDone, which finishes it or starts the next
 * page. Begin has to run first, since it issues the first actions. The box shown at the end is
 * derived from the stored outcome.
 */
#include "mini/core/EcuTransfer.h"

#include "common/link/Wire.h"
#include "common/transfer/FailureTexts.h"
#include "mini/core/FrameModel.h"
#include "platform/NumberText.h"

namespace mini {

namespace {
// Where the kept page stands in the sequence of all pages.
constexpr int kKeptWordsPosition = [] {
  // Found at compile time, so the position follows the sequence if pages are added or moved. With
  // the present sequence page 23 stands at position 13.
  for (int i = 0; i < static_cast<int>(kAllPagesSequence.size()); ++i)
    if (kAllPagesSequence[static_cast<size_t>(i)] == kKeptWordsPageId) return i;
  return -1;
}();
static_assert(kKeptWordsPosition >= 0, "the kept page is one of all pages");

QString Title(const char* prefix, const char* what) {
  return QString::fromLatin1(prefix) + QStringLiteral(" < ") + QString::fromLatin1(what) + QStringLiteral(" >");
}

// Whole percent, rounded down: 404 of 808 words give 50, 807 give 99, and 100 appears only with
// the full page.
int Percent(int words) { return words * 100 / kPageWordCount; }

// The communication error of a transfer that failed on a line that never
// went quiet, under the dialog's title prefix (none: it did not).
std::optional<TransferBox> BusyLineBox(const common::transfer::Transfer& t, const char* titlePrefix) {
  if (!t.LineStayedBusy() || t.Outcome() != TransferOutcome::Failed) return std::nullopt;
  return TransferBox{t.FailureText(), Title(titlePrefix, "Communication error"), platform::BoxIcon::Warning};
}
}  // namespace

std::optional<TransferBox> ExchangeFailureBox(PageExchange::Outcome outcome, const char* titlePrefix,
                                              const QString& failureText) {
  using O = PageExchange::Outcome;
  // The exchange's own text wins because it can carry details, such as a byte count, that the
  // outcome alone does not have.
  const QString text = failureText.isEmpty() ? PageExchange::TextOf(outcome) : failureText;
  switch (outcome) {
    case O::NoResponse:
    case O::BrokenReply:
    case O::LineBusy:
      return TransferBox{text, Title(titlePrefix, "Communication error"), platform::BoxIcon::Warning};
    case O::PageFull:
      return TransferBox{text, Title(titlePrefix, "Send fully"), platform::BoxIcon::Warning};
    case O::VerifyFailed:
      return TransferBox{text, Title(titlePrefix, "Send incorrect"), platform::BoxIcon::Question};
    // Neither is a failure, so there is no box. Listing them instead of using a default lets the
    // compiler point out an outcome added later.
    case O::Running:
    case O::Done: break;
  }
  return std::nullopt;
}

// The busy line is asked first because EndBox may know nothing of it: ExchangeTransfer sets
// failure_ only in Tick and Apply, so a failure declared elsewhere leaves it at Running, which
// yields no box.
std::optional<TransferBox> EcuTransfer::ClosingBox() const {
  if (auto busy = BusyLineBox(*this, TitlePrefix())) return busy;
  return EndBox();
}

// --- Page exchanges on the port.

void ExchangeTransfer::Tick(int id) {
  if (!exchange_) return;
  // Only the tick that would release the request is held back here. Once the exchange is past its
  // start, its ticks go straight to OnTimer.
  if (id == PageExchange::kStartTimer && exchange_->AwaitingStart()) {
    if (!PortOpen()) {
      // The first start: the port opens and its line is waited on;
      // LineQuiet starts the exchange.
      if (!OpenPort(portNumber_)) {
        failure_ = PageExchange::Outcome::NoResponse;
        Finish(TransferOutcome::Failed, common::transfer::NoResponseText());
      }
      // The exchange has not seen this tick and is still awaiting its start; LineQuiet hands it
      // over later.
      return;
    }
    // Bytes heard in the start delay could be taken for the beginning of the reply, so the request
    // waits until they stop.
    if (exchange_->HeardBeforeRequest()) {
      AwaitQuietLine();
      return;
    }
  }
  Apply(exchange_->OnTimer(id));
}

// Delivers the start tick that Tick withheld. It goes directly to the exchange, past the test for
// bytes heard earlier, so the same bytes cannot send the transfer back to waiting.
void ExchangeTransfer::LineQuiet() {
  if (exchange_) Apply(exchange_->OnTimer(PageExchange::kStartTimer));
}

void ExchangeTransfer::Take(const std::uint8_t* data, std::size_t count) {
  if (exchange_) Apply(exchange_->OnBytes(data, count, line_.AdapterHoldMs()));
}

// The order matters. Timers are killed before others are set, so an id in both lists ends up
// running, and the purge comes before the send, so it cannot discard the answer to the new
// request. PageDone must stay last: for all pages it replaces exchange_ and enters Apply again
// from inside this call.
void ExchangeTransfer::Apply(const PageExchange::Actions& a) {
  // An exchange never closes the port.
  for (int id : a.killTimers) line_.KillTimer(id);
  for (const auto& [id, ms] : a.setTimers) line_.SetTimer(id, ms);
  if (a.purge) line_.Purge();
  if (!a.send.empty()) line_.Send(a.send.data(), a.send.size());
  if (!exchange_->Finished()) return;
  if (exchange_->Result() != PageExchange::Outcome::Done) {
    failure_ = exchange_->Result();
    Finish(TransferOutcome::Failed, exchange_->FailureText());
    return;
  }
  PageDone();
}

void ExchangeTransfer::KillAllTimers() {
  for (int id : PageExchange::kTimers) line_.KillTimer(id);
}

std::optional<TransferBox> ExchangeTransfer::EndBox() const {
  if (Outcome() != TransferOutcome::Failed) return std::nullopt;
  return ExchangeFailureBox(failure_, titlePrefix_, FailureText());
}

// --- One page.

OnePageTransfer::OnePageTransfer(TransferHost& host, ParameterImage& image, int pageId, int portNumber,
                                 int baudRate)
    : ExchangeTransfer(host, portNumber, baudRate, kOnePageTitle) {
  // Created here rather than in Begin, because Caption, ProgressPosition and Exchange dereference
  // exchange_ without a test and may be asked before the start.
  exchange_ =
      std::make_unique<PageExchange>(image, pageId, PageExchange::Timing{baudRate, PageExchange::kOnePageStartMs});
}

OnePageTransfer::OnePageTransfer(TransferHost& host, ParameterImage& image, int pageId, const PageWords& words,
                                 const PageCommitCode& commit, int portNumber, int baudRate)
    : ExchangeTransfer(host, portNumber, baudRate, kOnePageTitle) {
  exchange_ = std::make_unique<PageExchange>(image, pageId, words, commit,
                                             PageExchange::Timing{baudRate, PageExchange::kOnePageStartMs});
}

void OnePageTransfer::Begin() { Apply(exchange_->Begin()); }

QString OnePageTransfer::Caption() const {
  if (exchange_->Dir() == PageExchange::Direction::Read)
    return platform::QFormat("Read data......... %d %%", Percent(exchange_->WordIndex()));
  // A write shows progress only while verifying. A finished page and a failed comparison keep the
  // verify text, while a write that fails earlier stays at the fixed 0 %.
  if (exchange_->Verifying() || exchange_->Result() == PageExchange::Outcome::Done ||
      exchange_->Result() == PageExchange::Outcome::VerifyFailed)
    return platform::QFormat("Verify data......... %d %%", Percent(exchange_->WordIndex()));
  return QStringLiteral("Send data......... 0 %");
}

// --- All pages.

std::unique_ptr<AllPagesTransfer> AllPagesTransfer::Read(TransferHost& host, FrameModel& frame, int portNumber) {
  // The constructor is private, so std::make_unique cannot reach it. A read has no commit code,
  // and commit_ is dereferenced only on the write paths.
  return std::unique_ptr<AllPagesTransfer>(new AllPagesTransfer(host, frame, true, portNumber, std::nullopt));
}

std::unique_ptr<AllPagesTransfer> AllPagesTransfer::Write(TransferHost& host, FrameModel& frame, int portNumber,
                                                          const PageCommitCode& commit) {
  return std::unique_ptr<AllPagesTransfer>(new AllPagesTransfer(host, frame, false, portNumber, commit));
}

AllPagesTransfer::AllPagesTransfer(TransferHost& host, FrameModel& frame, bool read, int portNumber,
                                   std::optional<PageCommitCode> commit)
    : ExchangeTransfer(host, portNumber, kBaudRate, kAllPagesTitle), frame_(frame), read_(read), commit_(commit) {
  if (read_) pagesRead_.reserve(kAllPagesSequence.size());
}

void AllPagesTransfer::Begin() { StartPage({kBaudRate, PageExchange::kAllPagesStartMs}); }

void AllPagesTransfer::StartPage(const PageExchange::Timing& timing) {
  // Without kept words a write steps from position 13 to 14, page 24. The step cannot leave the
  // sequence, because the kept page is not its last.
  if (!read_ && position_ == kKeptWordsPosition && !frame_.Page23Words) ++position_;
  const int pageId = kAllPagesSequence[static_cast<size_t>(position_)];
  if (read_) {
    // This exchange is given no image, so its words can reach the frame only through pagesRead_.
    exchange_ = std::make_unique<PageExchange>(pageId, timing);
  } else {
    // The kept page has no layout and PackPage would return zeros for it, hence its own words.
    // Other pages are packed when their turn comes, from the image as it stands then.
    const PageWords words = pageId == kKeptWordsPageId ? *frame_.Page23Words : PackPage(frame_.Image(), pageId);
    exchange_ = std::make_unique<PageExchange>(frame_.Image(), pageId, words, *commit_, timing);
  }
  Apply(exchange_->Begin());
}

void AllPagesTransfer::PageDone() {
  // The words must be saved before StartPage replaces the exchange that holds them.
  if (read_) pagesRead_.emplace_back(exchange_->PageId(), exchange_->Received());
  ++position_;
  if (position_ < static_cast<int>(kAllPagesSequence.size())) {
    // The second between pages follows a write's commit out.
    const int commitMs = read_ ? 0 : common::link::wire::BytesMs(static_cast<int>(commit_->size()), kBaudRate);
    StartPage({kBaudRate, kNextPageMs + commitMs});
    return;
  }
  if (read_) {
    // Each page unpacked in order into the image as it was.
    frame_.Page23Words.reset();
    for (const auto& [pageId, words] : pagesRead_) {
      // For page 23 this stores nothing and returns false; the next line keeps its words instead.
      UnpackPage(frame_.Image(), pageId, words);
      if (pageId == kKeptWordsPageId) frame_.Page23Words = words;
    }
  }
  Finish(TransferOutcome::Succeeded);
}

QString AllPagesTransfer::Caption() const {
  // position_ is 16 once all pages are done, so it is held at 15 to show 16/16 rather than 17/16.
  const int page = std::min(position_, 15) + 1;
  const int percent = Percent(ProgressPosition());
  if (read_) return platform::QFormat("Read data......... %d %% - [ %d/16 ]", percent, page);
  if (exchange_ && exchange_->Verifying())
    return platform::QFormat("Verify data......... %d %% - [ %d/16 ]", percent, page);
  return platform::QFormat("Send data......... %d %% - [ %d/16 ]", percent, page);
}

}  // namespace mini
