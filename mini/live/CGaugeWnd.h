#pragma once
// QueltEFI8's round dials: the engine-speed dial CGaugeWnd and the AFR dial
// CGaugeAFrWnd (whose square turns red while Alarm is set) are the shared
// dial in this program's styles: a shaded face, a black readout box, the
// readout and the caption written with their cell's top-left at a place
// and the labels in "Times New Roman". CGaugeMapWnd keeps the fields of the
// engine-speed dial and is drawn nowhere.
#include "common/gauges/Dial.h"

namespace mini {

namespace dial {
using common::gauges::DialBox;
using common::gauges::DialScale;
using common::gauges::DialText;

const common::gauges::DialStyle& RpmStyle();
const common::gauges::DialStyle& AfrStyle();

// The readout of `length` characters: its cell's top-left and height.
DialText ReadoutPlace(const DialBox& box, int length, bool afrDial);
// The caption of `length` characters.
DialText CaptionPlace(const DialBox& box, int length, bool afrDial);
// A label of `length` characters at `degrees`.
DialText LabelPlace(const DialBox& box, const DialScale& scale, float degrees, int length,
                    bool afrDial);
}  // namespace dial

class CGaugeWnd : public common::gauges::Dial {
 public:
  CGaugeWnd() : Dial(dial::RpmStyle()) {}
};

class CGaugeAFrWnd : public common::gauges::Dial {
 public:
  CGaugeAFrWnd() : Dial(dial::AfrStyle()) {}
};

class CGaugeMapWnd : public CGaugeWnd {};

}  // namespace mini
