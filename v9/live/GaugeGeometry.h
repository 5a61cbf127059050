#pragma once
// The arithmetic of the round dials: where the dial sits in the owner's
// rectangle, the angles of the scale and of the needle, the tick colours
// and the places of the readout texts. Angles are in degrees from the
// positive x axis, growing clockwise on the screen (y grows downward).
#include <QPointF>
#include <QString>
#include <vector>

#include "common/gauges/BarMeter.h"
#include "platform/Gdi.h"

namespace v9::gauge {

// The dial fitted into a rectangle: the size factor s (shorter side / 200),
// the dial box and its centre.
struct DialBox {
  float s;
  float x, y, w, h;
  float cx, cy;
};
DialBox FitDial(int left, int top, int right, int bottom);

// The point at `radius` and `degrees` about (cx, cy).
QPointF PolarPoint(double cx, double cy, double radius, double degrees);

// The tick angles of a scale of `count` ticks that starts at `start` and
// grows by `step`, accumulated in single precision as the dial draws them.
std::vector<float> TickAngles(int count, float start, float step);

// The needle of the engine-speed and AFR dials: 90 at the scale start
// (ScaleStart x LabelDivisor), 360 at its end; values beyond either end
// rest the needle there.
float SpeedDialNeedleAngle(float value, float scaleStart, float labelDivisor, float scaleEnd);

// The needle of the manual dial: the value plus the offset of `offsetMode`
// (5 for modes 0 and 1, 50 for 2, 30 for 3; any other mode rests the
// needle at the start) placed on 270 degrees from 180.
float ManualNeedleAngle(float value, int offsetMode, float span);

// The colour of AFR tick t between `from` (t = 0) and `to` (t = 50); beyond
// 50 the channels borrow from each other as packed integers do.
platform::COLORREF BlendColour(int t, platform::COLORREF from, platform::COLORREF to);

// The engine-speed readout: "0" for 0, else the whole part of "%f".
QString FormatWholeNumber(float v);

// The readout of the engine-speed and AFR dials: the middle of the top
// edge of the value text and of the caption, and their sizes in points.
struct ReadoutPlace {
  float valueX, valueY, valueSize;
  float captionX, captionY, captionSize;
};
ReadoutPlace PlaceReadout(const DialBox& box, int textLength, bool afrDial);

// The scale of the engine-speed and AFR dials: radius, where the long and
// the short ticks end, and the label radius and size.
struct SpeedScale {
  float inset, wi, hi;  // the box inset by 3: w', h'
  float radius;
  float majorInner, minorInner;
  float labelRadius, labelSize;
};
SpeedScale SpeedDialScale(const DialBox& box, bool afrDial);
// The middle of the top edge of the label at `degrees`.
QPointF SpeedLabelPoint(const DialBox& box, const SpeedScale& scale, float degrees,
                        int labelLength, bool afrDial);

// The scale of the manual dial: radius, tick end, and the top-left of the
// label at `degrees`.
struct ManualScale {
  float wi, hi;  // the box less 2: w'', h''
  float radius, tickInner, labelRadius;
};
ManualScale ManualDialScale(const DialBox& box);
QPoint ManualLabelPoint(const DialBox& box, const ManualScale& scale, float degrees,
                        int labelLength);

// Truncation toward zero; values that are not finite give 0.
using common::gauges::Trunc;

}  // namespace v9::gauge
