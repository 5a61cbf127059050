#pragma once
// A flag of a program's link state (the link is up, the ECU answered, the
// ECU's mode) that every part reads and only the program's link engine
// writes: an assignment anywhere else does not build, of a value or of
// another flag (and so of a whole state that holds one). A part that wants
// the flag changed asks the engine. A copy made of a whole state carries
// its flags along.
#include <string_view>

namespace common::link {

namespace linkflagdetail {
// Called only where a pass is made outside the one file that may make one:
// a compile-time call of it does not build, and names the rule.
void OnlyItsEngineAndTheTestSetupWriteALinkFlag();
}  // namespace linkflagdetail

// The pass that lets the test setup write a flag
// (tests/support/LinkFlagWriter.h). It is made only in that file, checked
// when it is built: made in any other file it does not build, whatever
// that file defines.
class LinkFlagTestPass {
  // Where a pass is made: the file of the code that makes it.
  class Site {
    friend class LinkFlagTestPass;
    constexpr explicit Site(const char* file) : file_(file) {}
    const char* file_;
  };

 public:
  consteval LinkFlagTestPass(Site site = Site(__builtin_FILE())) {
    if (!std::string_view(site.file_).ends_with("tests/support/LinkFlagWriter.h"))
      linkflagdetail::OnlyItsEngineAndTheTestSetupWriteALinkFlag();
  }
  LinkFlagTestPass(const LinkFlagTestPass&) = delete;
  LinkFlagTestPass& operator=(const LinkFlagTestPass&) = delete;
};

template <class T, class Engine>
class LinkFlag {
 public:
  constexpr LinkFlag() = default;
  constexpr LinkFlag(const LinkFlag&) = default;
  constexpr operator T() const { return value_; }

  // The write of a test's setup, with the pass only its writer can make.
  constexpr void SetForTest(T value, LinkFlagTestPass) { value_ = value; }

 private:
  friend Engine;
  // Also the choice for `flag = {}`, so that no write of a value builds.
  constexpr LinkFlag& operator=(T value) {
    value_ = value;
    return *this;
  }
  // `flag = decltype(flag){}` is a write as well.
  constexpr LinkFlag& operator=(const LinkFlag&) = default;

  T value_{};
};

}  // namespace common::link
