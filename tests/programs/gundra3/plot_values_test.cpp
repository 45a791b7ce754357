#include "gundra3/plot_values.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/specimens.h"

namespace korvane::gundra3 {
namespace {

using test::Specimen;

std::variant<Point, Omission> Values(const AmsSpecimenRecord& record, int kind) {
  return ComputeSpecimenPlotValues(record, {FindPlotKind(kind).value_or(PlotKind{}), 1e-6, "B"});
}

AmsSpecimenRecord Bedded(const Vector3& values) {
  return Specimen("S", values, {0, 0}, {90, 70}, {{{{'B', '0'}, 270, 50}}});
}

TEST(PlotValues, AllKindsOfAWorkedSpecimen) {
  // K3 plunges 70 to the east and the pole of the bedding 40, so they are 30 degrees apart.
  const double l = 1.5, f = 2, p = 3, corrected = 3.037955, t = 0.261860, q = 2.0 / 3, km = 1e-4;
  const std::vector<Point> expected = {{f, l},
                                       {std::log(f), std::log(l)},
                                       {std::log10(f), std::log10(l)},
                                       {p, t},
                                       {corrected, t},
                                       {std::log(p), t},
                                       {std::log10(p), t},
                                       {std::log(corrected), t},
                                       {std::log10(corrected), t},
                                       {km, p},
                                       {km, t},
                                       {-4, p},
                                       {-4, t},
                                       {p, 30},
                                       {t, 30},
                                       {30, q},
                                       {km, 0},
                                       {km, q}};
  for (int kind = 1; kind <= 18; ++kind) {
    SCOPED_TRACE(kind);
    const Point point = std::get<Point>(Values(Bedded({1.5, 1, 0.5}), kind));
    EXPECT_NEAR(point.x / expected[kind - 1].x, 1, 1e-4);
    EXPECT_NEAR(point.y, expected[kind - 1].y, 1e-4);
  }
}

TEST(PlotValues, OnlyQuantitiesThatExistArePlotted) {
  AmsSpecimenRecord diamagnetic = Bedded({-0.9, -1, -1.1});
  diamagnetic.characteristic = -100;
  AmsSpecimenRecord damaged = Bedded({1.1, 1, 0.9});
  damaged.tensor[4] = NAN;
  // One character for each kind.
  const std::vector<std::pair<AmsSpecimenRecord, std::string>> cases = {
      {Bedded({2, 1.5, -0.5}), "----------------+-"},
      {AmsSpecimenRecord{"ISOTROPIC", 100, 100, {1, 1, 1}}, "+++------+-+------"},
      {Specimen("NO FABRIC", {1.1, 1, 0.9}), "+++++++++++++---++"},
      {diamagnetic, "+++++++++++--+++++"},
      {damaged, "------------------"},
  };
  for (const auto& [record, expected] : cases) {
    std::string plotted;
    for (int kind = 1; kind <= 18; ++kind) {
      plotted += std::holds_alternative<Point>(Values(record, kind)) ? '+' : '-';
    }
    EXPECT_EQ(plotted, expected);
  }
}

TEST(PlotValues, TheAngleIsToTheSecondSetWithTheLetter) {
  for (const auto& [second, angle] : {std::pair{FabricSet{{'B', '0'}, 270, 30}, 10},
                                      {FabricSet{{'B', '0'}, 90, 120}, 40},
                                      {FabricSet{{'B', '0'}, 0, 0}, 20},
                                      {FabricSet{{'C', '0'}, 10, 10}, 30}}) {
    AmsSpecimenRecord record = Bedded({1.1, 1, 0.9});
    record.fabric[1] = second;
    EXPECT_NEAR(std::get<Point>(Values(record, 14)).y, angle, 1e-3);
  }
}

// SS in the first set marks a tensor that is still in specimen coordinates, not a schistosity.
TEST(PlotValues, TheMarkerOfASpecimenThatIsNotTurnedIsNoFoliation) {
  const AmsSpecimenRecord record =
      Specimen("S", {1.1, 1, 0.9}, {0, 0}, {90, 70}, {FabricSet{kSpecimenSystem}});
  const PlotRequest request{FindPlotKind(14).value(), 1e-6, "S"};
  EXPECT_TRUE(std::holds_alternative<Omission>(ComputeSpecimenPlotValues(record, request)));
}

}  // namespace
}  // namespace korvane::gundra3
