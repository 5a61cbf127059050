#pragma once
// A flag of a program's link state (the link is up, the ECU answered, the
// ECU's mode) that every part reads and only the program's link engine
// writes: an assignment of a value anywhere else does not build. A part
// that wants the flag changed asks the engine. A copy of a whole state (a
// model put back to a saved one) carries its flags along.
namespace common::link {

// The writer tests set a flag up with (tests/support/LinkFlagWriter.h);
// the programs have none.
struct LinkFlagWriterForTests;

template <class T, class Engine>
class LinkFlag {
 public:
  constexpr LinkFlag() = default;
  constexpr LinkFlag(const LinkFlag&) = default;
  constexpr LinkFlag& operator=(const LinkFlag&) = default;
  constexpr operator T() const { return value_; }

 private:
  friend Engine;
  friend struct LinkFlagWriterForTests;
  // Also the choice for `flag = {}`, so that no write of a value builds.
  constexpr LinkFlag& operator=(T value) {
    value_ = value;
    return *this;
  }

  T value_{};
};

}  // namespace common::link
