#pragma once
// The round dial: a square box with a three-ring bezel, a scale of 270
// degrees from straight down clockwise to the right, a readout, a caption,
// a needle and a hub. What differs from one dial to another (the face, the
// tick pens, where the texts go and in which fonts) is a DialStyle; the
// owner keeps the dial as a member, sets its fields before every paint and
// has it draw into the owner's painter. Angles are in degrees from the
// positive x axis, growing clockwise on the screen (y grows downward).
#include <QColor>
#include <QPainterPath>
#include <QRegion>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

#include "common/gauges/PaintHelpers.h"
#include "common/gauges/ShownState.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"

class QPainter;

namespace common::gauges {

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

// The needle: 90 at the scale start (scaleStart x labelDivisor), 360 at
// scaleEnd; values beyond either end rest the needle there.
float DialNeedleAngle(float value, float scaleStart, float labelDivisor, float scaleEnd);

// The colour of tick t between `from` (t = 0) and `to` (t = 50); beyond 50
// the channels borrow from each other as packed integers do.
platform::COLORREF BlendColour(int t, platform::COLORREF from, platform::COLORREF to);

// The scale's radii for a box: the box inset by 3 (w', h'), the outer tick
// radius, where the long and the short ticks end and the label radius.
struct DialScale {
  float wi, hi;
  float radius;
  float majorInner, minorInner;
  float labelRadius;
};

// One text of a dial: where it goes and how big it is. A centred text is
// bold "Times New Roman" of `size` points with the middle of its top edge
// at `at`; any other has the top-left of its character cell at `at`, in
// `face` with a cell `size` pixels high.
struct DialText {
  QPointF at;
  double size = 0;
  bool centred = true;
  const char* face = "Times New Roman";
  int weight = 700;
};

struct DialStyle {
  // Bezel: the face ellipse is the inner ring moved by 1.97 and made
  // `faceShrink` smaller; its gradient runs over the outer ring's rectangle
  // when `faceOverOuter`, else over the face itself.
  float faceShrink = 5.91f;
  bool faceOverOuter = false;
  QColor faceTop{0, 0, 0}, faceBottom{0, 0, 0};
  // A square behind the rings, black or (alarm) red.
  bool alarmBackdrop = false;
  // A black box behind the readout, in the box inset by 3 (x', y', w', h'):
  // at (x' + w' - w' / 2.1, y' + h' / 1.8), w' / 3 wide and h' / 8 high.
  bool readoutBox = false;
  // Ticks: a solid colour with widths in s, or a ramp between two colours.
  bool rampTicks = false;
  platform::COLORREF tickColour = platform::RGB(255, 255, 0);
  platform::COLORREF rampFrom = 0, rampTo = 0;
  float majorWidth = 3, minorWidth = 2;
  // The labels stand labelInset x s inside the outer tick radius.
  float labelInset = 20;
  // The readout text of a value: its whole part unless a dial says other.
  QString (*readoutText)(float value) = [](float value) { return platform::CutWholeNumber(value); };
  // Where the readout of `length` characters, the caption of
  // `captionLength` characters and a label of `length` characters at
  // `degrees` go.
  DialText (*readout)(const DialBox& box, int length) = nullptr;
  DialText (*caption)(const DialBox& box, int captionLength) = nullptr;
  DialText (*label)(const DialBox& box, const DialScale& scale, float degrees,
                    int length) = nullptr;
};

DialScale ScaleOf(const DialBox& box, const DialStyle& style);

class Dial {
 public:
  explicit Dial(const DialStyle& style) : style_(&style) {}
  virtual ~Dial() = default;

  int Divisions = 1;       // major divisions N (N + 1 labels)
  float NeedleAngle = 90;  // written by Draw
  float Value = 0;
  float LabelDivisor = 1;  // label k stands for k x LabelDivisor
  float ScaleStart = 0;    // the first label, in label units
  float ScaleEnd = 1;      // the value at the end of the scale
  QString Caption;
  int Alarm = 0;           // with an alarm backdrop: red instead of black

  QString ReadoutText() const;

  // The caption and the scale: `divisions` major divisions, label k
  // standing for k x `labelDivisor` from `start`, the scale ending at the
  // value `end`.
  void SetScale(const QString& caption, int divisions, float labelDivisor, float start, float end) {
    Caption = caption;
    Divisions = divisions;
    LabelDivisor = labelDivisor;
    ScaleStart = start;
    ScaleEnd = end;
  }

  // Paints the dial into the rectangle (right and bottom exclusive) and
  // updates NeedleAngle. The bezel, the caption and the scale are kept as
  // an image while the settings and the size stay the same. Given `within`
  // (a paint clipped to it), leaves out the readout, the needle and the
  // hub where they stand wholly outside it.
  void Draw(QPainter& painter, int left, int top, int right, int bottom, const QRect& within = QRect());

  // What a draw into the rectangle shows.
  ShownState Shown(int left, int top, int right, int bottom) const;
  // The pixels of the rectangle's dial that the value moves: the needle
  // and the readout's band.
  LiveAreas LiveArea(int left, int top, int right, int bottom) const;
  FaceCache Face;

 private:
  // What the face depends on for a rectangle of that size.
  FaceKey FaceKeyFor(int width, int height) const;
  void DrawFace(QPainter& p, const DialBox& box) const;
  mutable KeptBand readoutBand_;
  // The readout's band for the rectangle and the text's length.
  QRect ReadoutBand(int left, int top, int right, int bottom, int length) const;
  // The readout text of the last value asked for.
  mutable float readoutValue_ = 0;
  mutable QString readoutText_;
  void DrawReadout(QPainter& p, const DialBox& box, const QString& text) const;
  void DrawNeedle(QPainter& p, const QPainterPath& needle);
  const DialStyle* style_;
};

// The start of a round instrument's paint: saves `p` (the caller restores
// it) with antialiasing on, then draws the face, kept in `face` while `key`
// stays the same, through drawFace into the box and two pixels around it.
void BeginDialPaint(QPainter& p, const DialBox& box, FaceCache& face, const FaceKey& key,
                    const std::function<void(QPainter&)>& drawFace);

// Writes a dial text.
void DrawDialText(QPainter& p, const DialText& t, const QString& text, const QColor& colour);
// The rows a dial text can cover, whatever it says.
TextRows DialTextRows(const DialText& t);

// The needle of the dial in `box` at `degrees`: a thin pointed polygon
// from the centre.
QPainterPath NeedlePath(const DialBox& box, float degrees);
// The pixels a needle path drawn with a pen of `penWidth` may touch.
QRect NeedleArea(const QPainterPath& needle, int penWidth);

}  // namespace common::gauges
