/*
 * Drives quintel3 through the test Suite, typing answers as a user would, and checks the screen
 * and the files left in the folder. The ARE file holds remanences and the RAN file of the same
 * name the total tensors. For a remanence that can be used, the program asks for a mean
 * ferromagnetic susceptibility, subtracts that part from the total, and writes the remainder to
 * ASP and the part itself to ASF. StartWith writes both inputs and starts the program, so old
 * outputs have to be in the folder before it is called.
 */
#include <gmock/gmock.h>

#include <limits>

#include "anisotropy/factors.h"
#include "support/specimens.h"
#include "support/spelled_records.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

constexpr Vector3 kIsotropic = {1, 1, 1};

// The components stand in the order 11, 22, 33, 12, 23, 13, so the three zeros are the
// off-diagonal ones.
auto IsDiagonal(float k11, float k22, float k33) {
  return Pointwise(FloatNear(1e-6F), TensorComponents{k11, k22, k33, 0, 0, 0});
}

class ParaFerroSeparation : public testing::Test {
 protected:
  // Enter answers the question that precedes the first specimen; on return the program waits at
  // its first prompt or shows why it stopped.
  void StartWith(const std::vector<AmsSpecimenRecord>& remanences, const StandardAmsFile& totals) {
    suite.folder.Write("site.ARE", AmsBytes(remanences));
    suite.folder.Write("site.RAN", EncodeAmsFile(totals));
    suite.StartOn("quintel3", "site.ARE").Press(Key::Enter);
  }

  StandardAmsFile Read(std::string_view name) const {
    return DecodeAmsFile(suite.folder.Read(name));
  }

  Suite suite;
};

struct Planted {
  double degree;
  double shape;
  Direction k1_axis;
  Direction k3_axis;
};

// A sum serves as well as a mean, because degree, shape and axes do not change when a tensor is
// multiplied by a positive number. K2 is not checked, since it is perpendicular to both other
// axes.
void ExpectMeanFabric(const StandardAmsFile& file, const Planted& planted) {
  Matrix3 sum;
  for (const AmsSpecimenRecord& record : file.specimens) sum += LoadTensorFromRecord(record);
  const PrincipalAxes axes = PrincipalAxesOf(sum);
  EXPECT_NEAR(ComputeAnisotropyFactor(kFactorDegree, axes.values), planted.degree, 0.002);
  EXPECT_NEAR(ComputeAnisotropyFactor(kFactorT, axes.values), planted.shape, 0.05);
  EXPECT_LT(AngleBetweenAxes(axes.Directions()[0], planted.k1_axis), 4);
  EXPECT_LT(AngleBetweenAxes(axes.Directions()[2], planted.k3_axis), 1);
}

// The answers and the fabrics are those of GRANITE.TXT; the tolerances allow for its noise.
TEST_F(ParaFerroSeparation, FindsBothFabricsPlantedInTheExample) {
  suite.folder.CopyExamples();
  suite.Start().Choose("Auxiliary").Choose("AMS & AMR").Choose("GRANITE.ARE");
  EXPECT_EQ(suite.Row(3), " ***  QUINTEL  ***");
  EXPECT_EQ(suite.Row(19), "Press CR to continue?");
  EXPECT_THAT(suite.Press(Key::Enter).Rows(),
              ElementsAre("GR01", "Mean Susc Ferro Component (in 10-6) (0->avoid)?"));
  // The twelve answers go to the twelve specimens in file order, so one too few would leave the
  // program waiting at a prompt.
  suite.Answer("420", "60", "1500", "250", "2400", "850", "130", "1900", "600", "3000", "1150",
               "320");
  EXPECT_THAT(RowsOf(suite.TakePauses().at(0).screen), ElementsAre("", "Separation Terminated"));
  EXPECT_EQ(suite.Program(), "korvane3");

  const StandardAmsFile para = Read("GRANITE.ASP");
  const StandardAmsFile ferro = Read("GRANITE.ASF");
  ASSERT_EQ(para.specimens.size(), 12);
  ASSERT_EQ(ferro.specimens.size(), 12);
  EXPECT_EQ(para.header, Read("GRANITE.RAN").header);
  EXPECT_EQ(ferro.header, para.header);
  // The answers run from 60 to 3000, yet about 180 remains in each specimen once its ferromagnetic
  // part is gone.
  for (const AmsSpecimenRecord& record : para.specimens) EXPECT_NEAR(record.characteristic, 180, 1);
  ExpectMeanFabric(para, {1.08, 0.6, {210, 0}, {300, 20}});
  ExpectMeanFabric(ferro, {1.2, -0.3, {140, 25}, {320, 65}});
}

TEST_F(ParaFerroSeparation, KeepsAProlateFabricProlateAndTheSignOfANegativeMeanInTheTensor) {
  // The shape tensor is diag(4, 0.5, 0.5), and the total one diag(120, 100, 80).
  const AmsSpecimenRecord remanence = Specimen("A", {512, 1, 1});
  // The cube roots of 512, 1 and 1 are 8, 1 and 1; divided by 2, the cube root of their product,
  // they become 4, 0.5 and 0.5. Their mean is 5/3, so the answer 12 removes a mean of 20 from the
  // total of 100.
  StartWith({remanence, remanence, remanence}, {.specimens = {Specimen("A", {1.2, 1, 0.8})}});
  suite.Answer("12", "120", "-12");

  const std::vector<AmsSpecimenRecord> para = Read("site.ASP").specimens;
  const std::vector<AmsSpecimenRecord> ferro = Read("site.ASF").specimens;
  EXPECT_THAT(ferro.at(0).tensor, IsDiagonal(4, 0.5, 0.5));
  // 120 - 48, 100 - 6 and 80 - 6 leave 72, 94 and 74, which are divided by their mean 80.
  EXPECT_THAT(para.at(0).tensor, IsDiagonal(0.9, 1.175, 0.925));
  EXPECT_FLOAT_EQ(para.at(0).characteristic, 80);

  // The answer 120 leaves -360, 40 and 20 with the mean -100. Division by the absolute value 100
  // keeps the signs in the tensor.
  EXPECT_THAT(para.at(1).tensor, IsDiagonal(-3.6, 0.4, 0.2));
  EXPECT_FLOAT_EQ(para.at(1).characteristic, -100);
  EXPECT_FLOAT_EQ(para.at(1).norming_factor, 100);

  EXPECT_THAT(ferro.at(2).tensor, IsDiagonal(-4, -0.5, -0.5));
  EXPECT_EQ(ferro.at(2).characteristic, -12);
  EXPECT_EQ(ferro.at(2).norming_factor, 12);
}

// Blanks around a name do not count but case does: B finds the later record with its two leading
// blanks, while a finds nothing although A exists.
TEST_F(ParaFerroSeparation, TakesTheLastRecordOfTheTrimmedNameAndLeavesOldRecordsUncounted) {
  AmsSpecimenRecord later = Specimen("  B", kIsotropic);
  later.fabric[1] = {{'S', 'L'}, 10, 20, 30, 40};
  const AmsSpecimenRecord old = Specimen("OLD", kIsotropic);
  suite.folder.Write("site.ASP", AmsBytes({old, old, old}));
  StartWith({Specimen("a", kIsotropic), Specimen("B", kIsotropic), Specimen("A", kIsotropic)},
            {.specimens = {Specimen("A", kIsotropic), Specimen("B", {3, 2, 1}), later}});
  const Paused unmatched = suite.TakePauses().at(0);
  EXPECT_THAT(RowsOf(unmatched.screen), ElementsAre("Specimen a has no susc data"));
  EXPECT_EQ(unmatched.duration, 5s);
  // B gets 40 and A gets 0, which skips it, so a single record is written.
  suite.Answer("40", "0");

  const StandardAmsFile para = Read("site.ASP");
  ASSERT_EQ(para.specimens.size(), 1);
  EXPECT_EQ(para.specimens[0].name, later.name);
  EXPECT_EQ(para.specimens[0].fabric, later.fabric);
  EXPECT_FLOAT_EQ(para.specimens[0].characteristic, 60);
  // The new record replaces the first of the three old ones, and the other two stay in the file
  // beyond its new count.
  EXPECT_THAT(para.uncounted, ElementsAre(old, old));
}

TEST_F(ParaFerroSeparation, NamesAndSkipsWhatCannotBeSeparatedAndWritesTheRest) {
  StandardAmsFile totals;
  for (const char* name : {"NEG", "NAN", "EMPTY", "ALL", "HUGE", "GOOD"}) {
    totals.specimens.push_back(Specimen(name, {1.1, 1, 0.9}));
  }
  std::vector<AmsSpecimenRecord> remanences = totals.specimens;
  remanences[0].tensor[2] = -0.1F;
  remanences[1].tensor[4] = std::numeric_limits<float>::quiet_NaN();
  totals.specimens[2].norming_factor = 0;
  // For ALL, 110, 100 and 90 less 100 leave 10, 0 and -10, whose mean of 0 cannot norm a tensor.
  // For HUGE, 4 times 3e38 exceeds the largest float, about 3.4e38.
  remanences[3] = Specimen("ALL", kIsotropic);
  remanences[4] = Specimen("HUGE", {512, 1, 1});
  StartWith(remanences, totals);
  suite.Answer("100", "3e38");
  EXPECT_THAT(
      suite.Rows(),
      ElementsAre(HasSubstr("Specimen NEG has a principal remanence that is not positive"),
                  "NAN          - Defected Record (processing denied)",
                  "EMPTY        - Defected Record (processing denied)", "ALL", HasSubstr("? 100"),
                  HasSubstr("Specimen ALL leaves"), "HUGE", HasSubstr("? 3e38"),
                  HasSubstr("Specimen HUGE leaves"), "GOOD", HasSubstr("?")));
  suite.Answer("10");
  for (const char* name : {"site.ASP", "site.ASF"}) {
    ASSERT_EQ(Read(name).specimens.size(), 1);
    EXPECT_EQ(Trim(Read(name).specimens[0].name), "GOOD");
  }
}

TEST_F(ParaFerroSeparation, TouchesNoFileWhenAnInputIsWrongOrOneOutputCannotBeWritten) {
  const std::vector specimens = {Specimen("A", kIsotropic)};
  suite.folder.Write("site.ARE", AmsBytes(specimens));
  suite.folder.Write("site.ASP", "earlier results");

  // Both an output of the program and the right name with its extension in lower case are refused
  // as input.
  for (const char* other : {"site.ASP", "site.are"}) {
    suite.StartOn("quintel3", other).Press(Key::Enter);
    EXPECT_THAT(suite.TakePauses().at(0).Text(),
                HasSubstr("?\n\nThe input file is not the AMR file,\nprocessing denied."));
    EXPECT_EQ(suite.Program(), "korvane3");
  }

  suite.StartOn("quintel3", "site.ARE").Press(Key::Enter);
  EXPECT_THAT(suite.Row(2), HasSubstr("site.RAN"));
  EXPECT_THAT(suite.folder.Names(), ElementsAre("anifile.sav", "site.ARE", "site.ASP"));

  // A target that holds text is refused before anything is typed for it.
  StartWith(specimens, {.specimens = specimens});
  EXPECT_THAT(suite.Row(2), HasSubstr("site.ASP: It holds text, not AMS data"));
  EXPECT_EQ(suite.folder.Read("site.ASP"), "earlier results");
  suite.folder.Write("site.ASP", SpellPictureStart());
  StartWith(specimens, {.specimens = specimens});
  EXPECT_THAT(suite.Row(2), HasSubstr("site.ASP: It holds no AMS data"));
  EXPECT_EQ(suite.folder.Read("site.ASP"), SpellPictureStart());

  const std::string earlier = AmsBytes({Specimen("OLD", kIsotropic)});
  suite.folder.Write("site.ASP", earlier);
  suite.folder.Write("site.ASF", AmsBytes(std::vector(20, specimens[0])));
  StartWith(specimens, {.specimens = specimens});
  // Old records are kept behind the new one, so the twenty in ASF push that file over 500 bytes.
  // ASP must then keep its earlier bytes too, or the two results would no longer belong together.
  suite.LimitFileSize(500).Answer("10");
  EXPECT_THAT(suite.Row(2), HasSubstr("site.ASF"));
  EXPECT_EQ(suite.folder.Read("site.ASP"), earlier);
  EXPECT_TRUE(suite.TakePauses().empty());
}

}  // namespace
}  // namespace korvane::test
