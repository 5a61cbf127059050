#pragma once
// The live monitor's dial arithmetic: the shared dial geometry, the
// styles of the engine-speed and AFR dials (where their readouts, captions
// and labels go) and the manual dial's scale.
#include <QPointF>
#include <QString>

#include "common/gauges/BarMeter.h"
#include "common/gauges/Dial.h"
#include "platform/Gdi.h"

namespace v9::gauge {

using common::gauges::BlendColour;
using common::gauges::DialBox;
using common::gauges::DialScale;
using common::gauges::DialText;
using common::gauges::FitDial;
using common::gauges::PolarPoint;
using common::gauges::TickAngles;
using common::gauges::Trunc;

// The styles of the engine-speed dial (yellow scale, whole-number readout)
// and of the AFR dial (graded scale, one decimal).
const common::gauges::DialStyle& RpmDialStyle();
const common::gauges::DialStyle& AfrDialStyle();

// The readout of the engine-speed and AFR dials: the value text of
// `textLength` characters and the caption, each centred on its top edge,
// sized in points.
DialText ReadoutPlace(const DialBox& box, int textLength);
DialText CaptionPlace(const DialBox& box, bool afrDial);
// The top-centre of the label at `degrees` and its size in points.
DialText LabelPlace(const DialBox& box, const DialScale& scale, float degrees, int labelLength,
                    bool afrDial);

// The needle of the manual dial: the value plus the offset of `offsetMode`
// (5 for modes 0 and 1, 50 for 2, 30 for 3; any other mode rests the
// needle at the start) placed on 270 degrees from 180.
float ManualNeedleAngle(float value, int offsetMode, float span);

// The scale of the manual dial: radius, tick end, and the top-left of the
// label at `degrees`.
struct ManualScale {
  float wi, hi;  // the box less 2: w'', h''
  float radius, tickInner, labelRadius;
};
ManualScale ManualDialScale(const DialBox& box);
QPoint ManualLabelPoint(const DialBox& box, const ManualScale& scale, float degrees,
                        int labelLength);

}  // namespace v9::gauge
