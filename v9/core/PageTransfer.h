#pragma once
// The page write and page read exchanges with the ECU, for one page (the
// one-page transfer dialog) or for all 18 pages in turn (the all-pages
// dialog). Per page:
//   write: write start (repeated every 200 ms until the first byte) ->
//          write ready -> write block 0..28, each answered by its echo ->
//          commit -> written (or write error);
//   read:  read start (repeated likewise) -> read blocks 0..27, each
//          acknowledged -> a block numbered 28 or more ends the page.
// Timers: 0 starts a page (50 ms after Begin, 2000 ms between pages), 1 is
// the 2000 ms response time-out (to the first frame after a start frame,
// and then to the answer of each frame the PC sends: only that answer
// ends it, so neither bytes that make no frame, as from a line that never
// goes quiet, nor frames that answer nothing asked, as from an ECU stuck
// repeating one or a block read already, hold it off), 2 repeats the
// start frame. The first page's start frame waits for a quiet line (the
// live link's last frame may still be on its way:
// common/transfer/Transfer.h), as does a later page's when bytes came in
// the pause before it. Every wait for the ECU counts from the moment the
// frame it answers has left the PC (64 bytes at the baud rate). An echo
// that differs from the block sent is answered with nothing; the
// time-out's box then says so.
//
// A write packs its pages when the machine is made; a read collects its
// pages in a staging copy and unpacks them into the frame's image only
// when every page arrived complete (after all pages it then asks the
// frame to show the current page again). A failure or a cancel changes
// nothing.
#include <QString>
#include <bitset>
#include <memory>
#include <vector>

#include "platform/Counts.h"
#include "v9/core/FrameModel.h"
#include "v9/core/PageImage.h"
#include "v9/core/Transfer.h"
#include "v9/core/TransferFrames.h"

namespace v9 {

enum class PageDirection { Write, Read };

class PageTransfer : public Transfer {
 public:
  static constexpr int kStartTimer = 0;
  static constexpr int kResponseTimer = 1;
  static constexpr int kRepeatTimer = 2;
  static constexpr int kFirstStartDelayMs = 50;
  static constexpr int kNextPageDelayMs = 2000;
  static constexpr int kResponseTimeoutMs = common::transfer::kNoResponseMs;
  static constexpr int kRepeatStartMs = 200;

  // One page, at the frame's port (PortIndex + 1) and BaudRate.
  static std::unique_ptr<PageTransfer> WritePage(TransferHost& host, FrameModel& frame, int pageId);
  static std::unique_ptr<PageTransfer> ReadPage(TransferHost& host, FrameModel& frame, int pageId);
  // Pages 0..17 in turn. They need the frame's link (LinkUp); without
  // it the machine stays idle and sends nothing until it is cancelled.
  static std::unique_ptr<PageTransfer> WriteAllPages(TransferHost& host, FrameModel& frame);
  static std::unique_ptr<PageTransfer> ReadAllPages(TransferHost& host, FrameModel& frame);

  void Begin() override;

  PageDirection Direction() const { return direction_; }
  // True while an all-pages transfer waits without the frame's link.
  bool Idle() const { return idle_; }
  // The dialog's caption: "Send data..." / "Read data..." for one page,
  // "Send data......... 25 % - [ 3/18 ]" and the like for all pages.
  QString Caption() const;
  // The block bar (range 0..27; 28 shows it full) and, for all pages, the
  // page bar (range 0..18).
  int BlockPosition() const { return blockPosition_; }
  int PagePosition() const { return pageIndex_; }
  // The page id in transfer.
  int CurrentPageId() const;

 private:
  enum class Step { Waiting, Starting, Blocks, Committing };

  PageTransfer(TransferHost& host, FrameModel& frame, PageDirection direction,
               std::vector<int> pageIds, bool allPages);
  void KillAllTimers() override;
  void LineQuiet() override;
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  void SendFrame(const Frame& frame);
  // A frame the ECU answers: the response time-out counts from its end.
  void SendAwaited(const Frame& frame);
  // A frame's time on the line plus `ms`.
  int AfterFrameMs(int ms) const;
  void StartPage();
  void SendStart();
  void SendBlock();
  void HandleFrame(const Frame& frame);
  void HandleWriteReply(const Frame& frame);
  void HandleReadBlock(const Frame& frame);
  void PageDone();
  void SetCaption(int percent);

  FrameModel& frame_;
  PageDirection direction_;
  std::vector<int> pageIds_;
  bool allPages_;
  int portNumber_;
  bool idle_ = false;

  // Packed pages of a write, the staging copy of a read.
  std::vector<PageWords> words_;
  std::bitset<pageframe::kDataBlocks> received_;

  Step step_ = Step::Waiting;
  int pageIndex_ = 0;
  int blockNumber_ = 0;
  int blockPosition_ = 0;
  bool portTried_ = false;
  bool replySeen_ = false;
  // Bytes came in the pause between pages.
  bool heardBetweenPages_ = false;
  // Bytes since the page's start or the latest frame the PC sent (counted
  // up to kMaxStrayBytes).
  static constexpr int kMaxStrayBytes = platform::kCountCeiling;
  int strayBytes_ = 0;
  // The block whose echo differed from it (-1: none since it was sent).
  int differingEcho_ = -1;
  Frame lastBlock_{};
  FrameAssembler assembler_{pageframe::kFromEcu};
  QString caption_;
};

}  // namespace v9
