#pragma once
// The rules of a program's live recording, the same in both programs: live
// records are taken at the live poll's step; a store holds a live recording
// only at that step, so a new poll interval starts a new one, while a
// recording taken whole (a file, the ECU's memory) stays. Each program
// gives how its frame keeps the step and the recording.
namespace common::datalog {

template <class Frame, class Step>
struct LiveRecordingRules {
  // The step of live records: that of the live poll's interval.
  Step (*liveStep)(const Frame& frame);
  // The step the store's records were taken at.
  Step (*step)(const Frame& frame);
  // The store's records were taken from the live link.
  bool (*live)(const Frame& frame);
  // A new live recording at `step` in place of the store's.
  void (*start)(Frame& frame, Step step);

  void Start(Frame& frame) const { start(frame, liveStep(frame)); }
  bool Holds(const Frame& frame) const { return live(frame) && step(frame) == liveStep(frame); }
  void NewPollInterval(Frame& frame) const {
    if (live(frame)) Start(frame);
  }
};

}  // namespace common::datalog
