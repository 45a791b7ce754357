/*
 * Looks up planes and lineations by the letters of their codes in the two fabric sets of a
 * specimen, and checks the frames, letter counts and notes that follow from them. A set is a code
 * of two letters, foliation then lineation, with two angles for the plane and two for the line.
 */
#include <gmock/gmock.h>

#include "fabric/letters.h"
#include "fabric/reference_frames.h"
#include "fabric/specimen_system.h"
#include "support/specimens.h"

namespace korvane {
namespace {

using test::AngleBetweenAxes;

AmsSpecimenRecord With(FabricSet first, FabricSet second = {}) {
  return {.fabric = {first, second}};
}

TEST(ReferenceFrames, ACodeTakesItsPlaneAndItsDirectionFromEitherSet) {
  const AmsSpecimenRecord record = With({{'B', 'L'}, 250, 120, 10, 5}, {{'S', 'X'}, 90, 40, 0, 0});
  struct Case {
    std::string_view code;
    Plane plane;
    std::optional<Direction> direction;
  };
  // SL combines the plane of the second set with the line of the first. A 0 as lineation asks for
  // the strike: 250/120 is overturned, set upright it is 70/60, and 70 - 90 gives 340. Without a
  // direction there is no tectonic system.
  for (const auto& [code, plane, direction] :
       {Case{"SL", {90, 40}, {{10, 5}}}, Case{"B0", {70, 60}, {{340, 0}}},  // set upright first
        Case{"S0", {90, 40}, {{0, 0}}},  // a computed trend of 0 counts as found
        Case{"SX", {90, 40}, {}},        // a stored 0/0 does not
        Case{"S", {90, 40}, {}}}) {
    const ReferenceFrame frame = FindReferenceFrame(record, code).value();
    EXPECT_EQ(frame.plane, plane) << code;
    EXPECT_EQ(frame.direction, direction) << code;
    EXPECT_EQ(frame.ToTectonic().has_value(), direction.has_value()) << code;
  }
  // The short form returns the plane as stored, still overturned.
  EXPECT_EQ(FindReferenceFrameShort(record, "B0").value().plane, (Plane{250, 120}));
  EXPECT_FALSE(FindReferenceFrame(record, "CL"));
  EXPECT_FALSE(FindReferenceFrame(record, ""));
  // Where both sets carry the code, the second one wins.
  EXPECT_EQ(FindPalaeoPlane(With({{'B', '0'}, 1, 2}, {{'B', '0'}, 3, 4}), "B0"), (Plane{3, 4}));
}

TEST(ReferenceFrames, TheTectonicSystemHasThePoleVerticalAndTheLineationToTheEast) {
  // The lineation is the dip line of its own plane, so it is at right angles to the pole and both
  // targets can be met at once.
  const ReferenceFrame frame =
      FindReferenceFrame(With({{'B', 'L'}, 200, 35, 200, 35}), "BL").value();
  const auto turned = [&](Direction direction) {
    return DirectionOf(MatVecMultiply(frame.ToTectonic().value(), UnitVector(direction)));
  };
  EXPECT_NEAR(AngleBetweenAxes(turned(frame.plane.Pole()), {0, 90}), 0, 1e-9);
  EXPECT_NEAR(AngleBetweenAxes(turned({200, 35}), {90, 0}), 0, 1e-9);
}

TEST(Letters, AreListedFirstSetsFirstWithTheirCountsAndDescriptions) {
  // B is counted from a first and a second set. C precedes S although its specimen comes later,
  // because it stands in a first set. The 0 and the empty set add nothing.
  const StructureLetters letters = CollectStructureCodes(
      std::vector{With({{'B', '0'}}, {{'S', 'L'}}), With({{'C', '0'}}, {{'B', '0'}}), With({})});
  TextReport table;
  WriteLetterTable(table, letters, 3, {{{'B', "Bedding"}, {'L', "Lineation"}}});
  EXPECT_EQ(table.Text(),
            "Code  Foliation               N        Code  Lineation                N\r\n"
            " B    Bedding                 2         L    Lineation                1 \r\n"
            " C                            1 \r\n"
            " S                            1 \r\n");
}

// SS in the first set marks a tensor in specimen coordinates; elsewhere the letters are fabric.
TEST(SpecimenSystem, TheMarkerIsNoFabricButIsCountedForTheNote) {
  const std::vector<AmsSpecimenRecord> specimens = {
      With({kSpecimenSystem}), With({kSpecimenSystem}, {{'B', 'L'}, 10, 20, 30, 40}),
      With({{'B', '0'}, 50, 60}, {kSpecimenSystem, 70, 80, 90, 10}), With({kNoFabric})};
  const StructureLetters letters = CollectStructureCodes(specimens);
  // The two markers in first sets are missing from both counts. The S in each list comes from the
  // second set of the third specimen, where SS is an ordinary code.
  EXPECT_THAT(letters.foliations, testing::ElementsAre(LetterCount{'B', 2}, LetterCount{'S', 1}));
  EXPECT_THAT(letters.lineations, testing::ElementsAre(LetterCount{'L', 1}, LetterCount{'S', 1}));

  EXPECT_FALSE(FindFabricSet(specimens[0], &StructureCode::foliation, 'S'));
  // The marker hides only its own set; the BL beside it is still found.
  EXPECT_FALSE(FindFabricSet(specimens[1], &StructureCode::lineation, 'S'));
  EXPECT_EQ(FindFoliation(specimens[1], 'B'), (Plane{10, 20}));
  EXPECT_EQ(FindFoliation(specimens[2], 'S'), (Plane{70, 80}));
  EXPECT_FALSE(FindReferenceFrame(specimens[0], "SS"));

  EXPECT_EQ(NotTurnedNote(specimens), "2 not turned (SS)");
  // From the third specimen on, no first set holds the marker, so there is no note.
  EXPECT_EQ(NotTurnedNote(std::span(specimens).subspan(2)), std::nullopt);
}

}  // namespace
}  // namespace korvane
