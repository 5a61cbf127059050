#pragma once
// What a pane's last whole paint drew from, so that a refresh repaints
// only what changed since: while what the pane would draw from now is
// what it drew from, a part of it is enough; otherwise the whole.
#include <QRect>
#include <QRegion>

namespace common::datalog {

template <class Painted>
class PaintedFrom {
 public:
  // A paint of `region` of the pane's `whole` rectangle, drawn from `now`:
  // kept when it covered the whole; true then.
  bool Paint(const QRect& whole, const QRegion& region, const Painted& now) {
    if (!(QRegion(whole) - region).isEmpty()) return false;
    painted_ = true;
    from_ = now;
    return true;
  }
  // Whether a whole paint has drawn from `now`.
  bool Still(const Painted& now) const { return painted_ && now == from_; }

 private:
  bool painted_ = false;
  Painted from_{};
};

}  // namespace common::datalog
