// The readout units of the live monitor's bar meters.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/live/CInfoMeterWnd.h"

namespace v9 {
namespace {

// The kind picks both the suffix and the precision: 120.4 loses its fraction as kind 5, while 2
// gains two decimals as kind 9.
TEST(BarMeterUnits, ReadoutsCarryTheUnitOfTheirKind) {
  struct {
    int kind;
    double value;
    const char* text;
  } cases[] = {{0, 1.234, "1.23"},   {1, 12.5, "12.50v."}, {2, 15, "15.00d."},
               {3, 85.25, "85.2\u00b0c"}, {4, 45, "45.0%"},   {5, 120.4, "120km"},
               {6, 3.25, "3.2ms"},   {7, 101, "101kPa"},   {9, 2, "2.00ms"}};
  for (const auto& c : cases)
    EXPECT_EQ(CInfoMeterWnd::UnitText(c.value, c.kind), QString::fromUtf8(c.text)) << c.kind;
  CInfoMeterWnd meter;
  meter.FullScale = 100;
  meter.Value = 45;
  meter.UnitKind = 4;
  // Arrange must format the readout with the meter's own kind, giving the same text as the direct
  // call.
  EXPECT_EQ(meter.Arrange(413, 0, 483, 200, false).readoutText, "45.0%");
}

}  // namespace
}  // namespace v9
