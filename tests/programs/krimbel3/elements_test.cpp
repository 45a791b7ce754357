/*
 * Checks the directions that krimbel3 takes from a specimen: principal axes, poles and lineations,
 * in geographic coordinates or turned by a fabric set. Each case picks a menu item and compares
 * its label and direction.
 */
#include "krimbel3/elements.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/specimens.h"

namespace korvane::krimbel3 {
namespace {

/// K1 points down the dip of beds that dip 30 to the east, and K3 is their pole.
AmsSpecimenRecord Bedded(FabricSet second = {}) {
  // A plane is given by dip azimuth and dip, so the pole of 90, 30 is 90 + 180 = 270, 90 - 30 =
  // 60.
  return test::Specimen("S", {1.1, 1, 0.9}, {90, 30}, {270, 60}, {{{{'B', '0'}, 90, 30}, second}});
}

TEST(Elements, PointWhereTheSpecimenSays) {
  const AmsSpecimenRecord both = Bedded({{'C', 'L'}, 270, 120, 40, 0});
  AmsSpecimenRecord damaged = both;
  damaged.tensor[0] = INFINITY;
  // Has fabric sets but no tensor: its poles are still found, its principal axes are not.
  const AmsSpecimenRecord unmeasured{.fabric = both.fabric};
  struct Case {
    AmsSpecimenRecord record;
    std::array<std::string, 2> codes;
    std::size_t item;
    std::string label;
    std::optional<Direction> direction;
  };
  // Items 1 to 3 are geographic. Each code in use inserts six items behind them, three PA and
  // three TE, so item 4 changes its meaning with the codes. For ML in TE BL, azimuth 90 less trend
  // 40 plus 90 gives 140. A first code that the specimen lacks leaves the second without a
  // direction too, but not the other way round.
  const std::vector<Case> cases = {
      {both, {"00", "00"}, 1, "ML in GEO", {{90, 30}}},
      {both, {"00", "00"}, 2, "K2 in GEO", {{0, 0}}},
      {both, {"00", "00"}, 4, "Mes Fol B", {{270, 60}}},
      {both, {"00", "00"}, 5, "Mes Fol C", {{90, -30}}},
      {both, {"00", "00"}, 6, "Mes Lin L", {{40, 0}}},
      {Bedded({{'B', '0'}, 0, 0}), {"00", "00"}, 4, "Mes Fol B", {{0, 90}}},
      {Bedded(), {"00", "00"}, 6, "Mes Lin L", {}},
      {damaged, {"00", "00"}, 3, "MFP in GEO", {}},
      {unmeasured, {"00", "00"}, 3, "MFP in GEO", {}},
      {unmeasured, {"00", "00"}, 4, "Mes Fol B", {{270, 60}}},
      // The strike of the beds trends 0, and the tectonic system turns it to the east.
      {both, {"B0", "00"}, 4, "ML in PA B0", {{90, 0}}},
      {both, {"B0", "00"}, 6, "MFP in PA B0", {{0, 90}}},
      {both, {"B0", "00"}, 7, "ML in TE B0", {{180, 0}}},
      {both, {"00", "B0"}, 8, "K2 in TE B0", {{90, 0}}},
      {both, {"B0", "BL"}, 13, "ML in TE BL", {{140, 0}}},
      // The overturned plane is turned back by all of its 120 degrees.
      {both, {"B0", "C0"}, 12, "MFP in PA C0", {{90, 60}}},
      {Bedded(), {"BL", "00"}, 4, "ML in PA BL", {}},
      {Bedded(), {"B0", "CL"}, 4, "ML in PA B0", {{90, 0}}},
      {Bedded(), {"B0", "CL"}, 10, "ML in PA CL", {}},
      {Bedded(), {"CL", "B0"}, 10, "ML in PA B0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const FabricElement element =
        FabricElementMenu(CollectLetters({{both}}), c.codes).at(c.item - 1);
    EXPECT_EQ(element.label, c.label);
    const std::optional<Direction> direction = ElementDirection(c.record, element);
    EXPECT_EQ(direction.has_value(), c.direction.has_value());
    if (direction && c.direction) {
      // An angle is compared instead of the two numbers, since at inclination 90 the declination
      // means nothing.
      EXPECT_LT(test::AngleBetweenAxes(*direction, *c.direction), 0.01);
    }
  }
}

}  // namespace
}  // namespace korvane::krimbel3
