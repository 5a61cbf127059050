/*
 * Runs a page write or read as a state machine that moves only on timer ticks and received bytes.
 * A start tick opens the port and starts a page; bytes go through the assembler into frames, and
 * each accepted frame sends the next one, so there is one awaited answer at a time. The step
 * decides which frames count, and the response timer ends a page on which the ECU falls silent.
 * Pages share one staging vector, filled before the first write frame or emptied into the image
 * after the last read page.
 */
#include "v9/core/PageTransfer.h"

#include <algorithm>
#include <utility>

#include "common/link/Wire.h"
#include "platform/NumberText.h"
#include "v9/core/LinkEngine.h"

namespace v9 {

namespace pf = pageframe;

std::unique_ptr<PageTransfer> PageTransfer::WritePage(TransferHost& host, FrameModel& frame,
                                                      int pageId) {
  return std::unique_ptr<PageTransfer>(
      new PageTransfer(host, frame, PageDirection::Write, {pageId}, false));
}

std::unique_ptr<PageTransfer> PageTransfer::ReadPage(TransferHost& host, FrameModel& frame,
                                                     int pageId) {
  return std::unique_ptr<PageTransfer>(
      new PageTransfer(host, frame, PageDirection::Read, {pageId}, false));
}

namespace {
// The ids run in ascending order from 0, so in an all-pages transfer the position in the list
// equals the page id.
std::vector<int> EveryPage() {
  std::vector<int> ids(kPageCount);
  for (int i = 0; i < kPageCount; ++i) ids[i] = i;
  return ids;
}
}  // namespace

std::unique_ptr<PageTransfer> PageTransfer::WriteAllPages(TransferHost& host, FrameModel& frame) {
  return std::unique_ptr<PageTransfer>(
      new PageTransfer(host, frame, PageDirection::Write, EveryPage(), true));
}

std::unique_ptr<PageTransfer> PageTransfer::ReadAllPages(TransferHost& host, FrameModel& frame) {
  return std::unique_ptr<PageTransfer>(
      new PageTransfer(host, frame, PageDirection::Read, EveryPage(), true));
}

PageTransfer::PageTransfer(TransferHost& host, FrameModel& frame, PageDirection direction,
                           std::vector<int> pageIds, bool allPages)
    : Transfer(host, LinkHandover(frame.BaudRate)),
      frame_(frame),
      direction_(direction),
      pageIds_(std::move(pageIds)),
      allPages_(allPages),
      portNumber_(frame.PortIndex + 1),
      words_(pageIds_.size()) {
  // Packing here fixes what a write sends: changes made to the frame while the transfer runs do
  // not reach the ECU. A read leaves its staging pages at zero.
  if (direction_ == PageDirection::Write)
    for (size_t i = 0; i < pageIds_.size(); ++i) words_[i] = PackPage(frame_, pageIds_[i]);
  if (allPages_)
    caption_ = direction_ == PageDirection::Write ? "Send data......... 0 % - [ 0/20 ]"
                                                  : "Read data......... 0 % - [ 0/20 ]";
  else
    caption_ = direction_ == PageDirection::Write ? "Send data..." : "Read data...";
}

int PageTransfer::CurrentPageId() const {
  // After the last page the index is one past the list, e.g. 18 with 18 pages; the clamp then
  // still names page 17 instead of reading beyond the end.
  return pageIds_[std::min<size_t>(pageIndex_, pageIds_.size() - 1)];
}

QString PageTransfer::Caption() const { return caption_; }

void PageTransfer::SetCaption(int percent) {
  // A single page keeps the fixed caption set in the constructor.
  if (!allPages_) return;
  caption_ = platform::QFormat("%s data......... %d %% - [ %d/18 ]",
                               direction_ == PageDirection::Write ? "Send" : "Read", percent,
                               pageIndex_ + 1);
}

void PageTransfer::Begin() {
  // Without the link no timer is set, and the idle flag makes later ticks and bytes do nothing.
  if (allPages_ && !LinkUp(frame_)) {
    idle_ = true;
    return;
  }
  line_.SetTimer(kStartTimer, kFirstStartDelayMs);
}

void PageTransfer::KillAllTimers() {
  line_.KillTimer(kStartTimer);
  line_.KillTimer(kResponseTimer);
  line_.KillTimer(kRepeatTimer);
}

void PageTransfer::SendFrame(const Frame& frame) { line_.Send(frame.data(), frame.size()); }

int PageTransfer::AfterFrameMs(int ms) const { return ms + common::link::wire::BytesMs(kFrameSize, BaudRate()); }

void PageTransfer::SendAwaited(const Frame& frame) {
  SendFrame(frame);
  // Bytes heard before this frame went out say nothing about its answer, so the noise count starts
  // again with each wait.
  strayBytes_ = 0;
  line_.SetTimer(kResponseTimer, AfterFrameMs(kResponseTimeoutMs));
}

void PageTransfer::SendStart() {
  // Drops a partly assembled frame, so that leftover bytes cannot join the ECU's answer to this
  // start frame.
  assembler_.Reset();
  const int page = CurrentPageId();
  SendFrame(direction_ == PageDirection::Write ? pf::WriteStart(page) : pf::ReadStart(page));
}

void PageTransfer::SendBlock() {
  // The block is kept because its echo is compared with it; a mark left by an earlier echo must
  // not be blamed on this one.
  differingEcho_ = -1;
  lastBlock_ = pf::WriteBlock(CurrentPageId(), blockNumber_, words_[pageIndex_]);
  SendAwaited(lastBlock_);
}

void PageTransfer::StartPage() {
  heardBetweenPages_ = false;
  strayBytes_ = 0;
  blockNumber_ = 0;
  received_.reset();
  // A read page starts from zeros with no block marked as received, so nothing from before can
  // count towards its completeness.
  if (direction_ == PageDirection::Read) words_[pageIndex_] = PageWords{};
  step_ = Step::Starting;
  if (PortOpen()) SendStart();
  // Set even when the port is not open: nothing is sent then, and the time-out ends the transfer
  // as unanswered instead of leaving it waiting.
  line_.SetTimer(kResponseTimer, AfterFrameMs(kResponseTimeoutMs));
  line_.SetTimer(kRepeatTimer, AfterFrameMs(kRepeatStartMs));
}

void PageTransfer::LineQuiet() { StartPage(); }

void PageTransfer::Tick(int id) {
  if (idle_) return;
  switch (id) {
    case kStartTimer:
      line_.KillTimer(kStartTimer);
      // The port is opened once, on the first start tick. On success the page is left to the
      // quiet-line wait; on failure control falls through to StartPage, which sends nothing but
      // starts the time-out.
      if (!portTried_) {
        portTried_ = true;
        replySeen_ = false;
        if (OpenPort(portNumber_)) break;
      }
      // Bytes between pages are no answer: the next start frame waits for
      // a quiet line (LineQuiet starts the page).
      if (PortOpen() && std::exchange(heardBetweenPages_, false)) {
        AwaitQuietLine();
        break;
      }
      StartPage();
      break;
    case kRepeatTimer:
      // A received byte of any kind stops the repeats, since another start frame could then
      // collide with a reply under way.
      if (!replySeen_ && PortOpen())
        SendStart();
      else
        line_.KillTimer(kRepeatTimer);
      break;
    // The differing echo is tested first because it is the known cause. Otherwise the byte count
    // since the last awaited frame decides: 40 bytes read as no response, 65 as noise, given
    // frames of 64 bytes.
    case kResponseTimer:
      // A reply cut short is no response; more than a frame's worth of
      // bytes without a frame of the ECU's in them is noise on the line.
      if (differingEcho_ >= 0)
        Finish(TransferOutcome::Failed, common::transfer::DifferingEchoText(differingEcho_));
      else if (strayBytes_ > kFrameSize)
        Finish(TransferOutcome::Failed, common::transfer::NotTheReplyText(common::transfer::Sender::Ecu, strayBytes_,
                                                                          QStringLiteral("frame")));
      else
        Finish(TransferOutcome::Failed, common::transfer::NoResponseText());
      break;
    default:
      break;
  }
}

void PageTransfer::Take(const std::uint8_t* data, std::size_t count) {
  if (idle_) return;
  if (step_ == Step::Waiting) heardBetweenPages_ = true;
  // One call may carry several frames or parts of them. The loop stops once a frame has ended the
  // transfer, so later bytes in the same buffer cannot act on it.
  for (std::size_t i = 0; i < count && !Finished(); ++i) {
    replySeen_ = true;
    // Counted before the byte is fed: if it completes a frame whose handling sends the next one,
    // the count is reset and the following bytes belong to the new wait. The ceiling prevents
    // overflow.
    if (strayBytes_ < kMaxStrayBytes) ++strayBytes_;
    // Only the answer asked for moves the time-out on (the next frame's
    // send sets it again).
    if (auto frame = assembler_.Feed(data[i])) HandleFrame(*frame);
  }
}

void PageTransfer::HandleFrame(const Frame& f) {
  // Frames completed in the pause between pages are dropped; Take has already noted that bytes
  // came.
  if (step_ == Step::Waiting) return;
  if (direction_ == PageDirection::Write) {
    if (FrameIsSealed(f, pf::kEcuWrite)) HandleWriteReply(f);
  } else {
    if (FrameIsSealed(f, pf::kEcuRead) && f[1] == pf::kReadBlock && f[2] == CurrentPageId())
      HandleReadBlock(f);
  }
}

void PageTransfer::HandleWriteReply(const Frame& f) {
  const std::uint8_t command = f[1];
  if (command == pf::kWriteReady) {
    // Only the first ready starts the blocks; a late second one (to a
    // repeated start frame) is ignored.
    if (step_ != Step::Starting) return;
    step_ = Step::Blocks;
    blockNumber_ = 0;
    SendBlock();
    return;
  }
  // The page id is compared only from here on; the ready reply above is accepted on its command
  // and the step alone.
  if (f[2] != CurrentPageId()) return;
  if (command == pf::kBlockEcho) {
    // Only the echo of the block just sent counts.
    if (step_ != Step::Blocks || f[3] != blockNumber_) return;
    blockPosition_ = blockNumber_;
    SetCaption(blockNumber_ * 100 / pf::kDataBlocks);
    // Compares bytes 4 to 61, the 58 bytes after the block number; the last two bytes of the frame
    // are left out.
    const bool same = std::equal(f.begin() + 4, f.begin() + 62, lastBlock_.begin() + 4);
    if (blockNumber_ < pf::kEndBlock) {
      if (!same) {
        differingEcho_ = blockNumber_;  // unanswered: the time-out ends the transfer
        return;
      }
      ++blockNumber_;
      SendBlock();
    } else {
      step_ = Step::Committing;
      SendAwaited(pf::Commit());
    }
    return;
  }
  if (command == pf::kWritten) {
    if (step_ == Step::Committing) PageDone();
    return;
  }
  if (command == pf::kWriteError) {
    if (step_ == Step::Blocks || step_ == Step::Committing)
      Finish(TransferOutcome::Failed, kWriteErrorText);
  }
}

void PageTransfer::HandleReadBlock(const Frame& f) {
  // The first block itself shows that the ECU has accepted the read, so it is taken while the page
  // is still starting.
  if (step_ != Step::Starting && step_ != Step::Blocks) return;
  step_ = Step::Blocks;
  const int block = f[3];
  if (block < pf::kDataBlocks) {
    blockNumber_ = block;
    // Words go into the staging page, not the image; a repeated block overwrites its own words.
    pf::TakeBlockWords(f, block, words_[pageIndex_]);
    // A block sent again is acknowledged again, but the time-out still
    // runs from the latest block the page had not had.
    if (received_.test(static_cast<std::size_t>(block))) {
      SendFrame(pf::ReadAck(f));
    } else {
      received_.set(static_cast<std::size_t>(block));
      SendAwaited(pf::ReadAck(f));
    }
    blockPosition_ = block;
    SetCaption(block * 100 / pf::kDataBlocks);
    return;
  }
  // The end of the page: complete only with every block 0..27.
  if (!received_.all()) {
    Finish(TransferOutcome::Failed, common::transfer::IncompletePageText(
                                        CurrentPageId(), static_cast<int>(received_.count()), pf::kDataBlocks));
    return;
  }
  SetCaption(100);
  PageDone();
}

void PageTransfer::PageDone() {
  ++pageIndex_;
  if (pageIndex_ < static_cast<int>(pageIds_.size())) {
    // The answer has arrived, so the response timer must not run on into the pause, where it would
    // end the transfer as a failure.
    line_.KillTimer(kStartTimer);
    line_.KillTimer(kResponseTimer);
    blockPosition_ = 0;
    step_ = Step::Waiting;
    line_.SetTimer(kStartTimer, kNextPageDelayMs);
    return;
  }
  // Reached only after the last page: a read that fails on the tenth page has stored none of the
  // nine before it. The image is complete before success is reported.
  if (direction_ == PageDirection::Read)
    for (size_t i = 0; i < pageIds_.size(); ++i) UnpackPage(frame_, pageIds_[i], words_[i]);
  Finish(TransferOutcome::Succeeded);
  // After all pages the current tab relabels and reloads; a single page
  // is reloaded by the command that read it.
  if (direction_ == PageDirection::Read && allPages_) frame_.ShowCurrentPage();
}

}  // namespace v9
