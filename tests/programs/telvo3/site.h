#pragma once

#include <string>
#include <vector>

#include "net/equal_area.h"
#include "support/specimens.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::telvo3 {

using Records = std::vector<AmsSpecimenRecord>;

/// Bedding that dips east, so that its strike line trends 0; a cleavage with a down-dip lineation.
inline constexpr std::array<FabricSet, 2> kBeddingAndCleavage = {
    {{{'B', '0'}, 90, 30, 0, 0}, {{'C', 'X'}, 270, 20, 270, 20}}};

/// Specimens S1, S2, ... about the principal values 1.1, 1 and 0.9. They take turns to depart from
/// them by +-0.02 in K12, +-0.01 in K23 and +-0.01 in K13 of the principal frame, so six of them
/// have these axes for their mean, and statistics that can be worked by hand.
inline Records Site(int count, Direction k1 = {90, 50}, Direction k3 = {270, 40},
                    const std::array<FabricSet, 2>& fabric = {}) {
  const Matrix3 frame =
      Matrix3::FromColumns({UnitVector(k1), Cross(UnitVector(k3), UnitVector(k1)), UnitVector(k3)});
  Records records;
  for (int n = 0; n < count; ++n) {
    Vector<6> components = {1.1, 1, 0.9};
    components[3 + n % 6 / 2] = (n % 6 < 2 ? 0.02 : 0.01) * (n % 2 == 0 ? 1 : -1);
    records.push_back({FixedField("S" + std::to_string(n + 1), 12), 100, 100,
                       ComponentsOf(TransformTensor(frame, TensorMatrixVector(components))),
                       fabric});
  }
  return records;
}

class SiteTest : public testing::Test {
 protected:
  SiteTest() { suite.folder.Write("PAFA.SAV", test::Example("PAFA.SAV")); }

  test::Suite& StartOn(const Records& records, int method = 1) {
    suite.folder.Write("SITE.RAN", test::AmsBytes(records));
    return suite.StartOn("telvo3", "SITE.RAN", method);
  }

  /// Sets a line of the options, counted from 1.
  test::Suite& SetOption(int line, std::string_view answer) {
    while (suite.Row(line + 3).find("->") == std::string::npos) suite.Press(Key::Down);
    return suite.Type(answer);
  }

  /// The pixels of a colour around the place of a direction on the net.
  int PixelsAt(Direction direction, Colour colour, int reach = 5) const {
    const Point place = PixelNet{{239.3, 239.5}, 228}.PlaceOf(direction);
    const int x = static_cast<int>(std::lround(place.x));
    const int y = static_cast<int>(std::lround(place.y));
    return test::CountPixels(suite.Shown(), colour, {x - reach, y - reach, x + reach, y + reach});
  }

  test::Suite suite;
};

}  // namespace korvane::telvo3
