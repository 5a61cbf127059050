#pragma once
// A transfer whose ECU, from one request on, answers with replies that
// are not the one asked for and keeps sending them without end: the
// moment the test saw the emulator take that request (its `nth` log line
// `request`) and the moment the program's box came. A transfer still
// running `giveUpMs` after that request is closed as a user would, so
// that the test ends either way. The boxes go to the test's recorder,
// answered with `answer`, as they did before.
#include <QElapsedTimer>
#include <QString>

#include "ModalLoop.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "tools/emulink/EmulatorProcess.h"

namespace testsupport {

class EndlessWrongReplies {
 public:
  EndlessWrongReplies(ModalLoop& loop, BoxRecorder& boxes, int answer, const emulink::EmulatorProcess& emu,
                      QString request, int nth, int giveUpMs = 10000)
      : loop_(loop), boxes_(boxes), answer_(answer) {
    clock_.start();
    loop_.watch = [this, &emu, request, nth, giveUpMs](QDialog& d) {
      if (wrongFromMs < 0 && emu.Count(request) >= nth) wrongFromMs = clock_.elapsed();
      if (wrongFromMs >= 0 && clock_.elapsed() > wrongFromMs + giveUpMs) {
        gaveUp = true;
        d.reject();
      }
    };
    platform::SetBoxHandlerForTest([this](const platform::BoxRequest& r) {
      if (boxAtMs < 0) boxAtMs = clock_.elapsed();
      boxes_.boxes.push_back(r);
      return answer_;
    });
  }
  ~EndlessWrongReplies() {
    loop_.watch = nullptr;
    platform::SetBoxHandlerForTest([&boxes = boxes_, answer = answer_](const platform::BoxRequest& r) {
      boxes.boxes.push_back(r);
      return answer;
    });
  }
  EndlessWrongReplies(const EndlessWrongReplies&) = delete;
  EndlessWrongReplies& operator=(const EndlessWrongReplies&) = delete;

  // The milliseconds from the request answered wrong to the first box (-1:
  // either never came).
  qint64 BoxAfterMs() const { return wrongFromMs < 0 || boxAtMs < 0 ? -1 : boxAtMs - wrongFromMs; }

  qint64 wrongFromMs = -1;
  qint64 boxAtMs = -1;
  bool gaveUp = false;

 private:
  ModalLoop& loop_;
  BoxRecorder& boxes_;
  int answer_;
  QElapsedTimer clock_;
};

}  // namespace testsupport
