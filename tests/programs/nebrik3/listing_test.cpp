/*
 * Runs nebrik3 on specimen files and compares its listing of anisotropy factors on screen, paper
 * and disk, either whole or as statistics alone. StartOn hands the program a file and a number for
 * the kind of output, and a listing on disk takes the name of the data file with the ending .LIF.
 * Page supplies the expected rows, so column positions count. When the listing is left or denied,
 * control passes back to korvane3.
 */
#include <gmock/gmock.h>

#include "support/fold_site.h"
#include "support/specimens.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// The numbers select the output: 2 and 4, written out below, are the whole listing and the
// statistics on the printer.
constexpr int kScreen = 1;
constexpr int kDisk = 3;
constexpr int kStatisticsOnDisk = 5;

TEST(Listing, NamesTheDefectiveSpecimenAndShowsTheRestOnOnePage) {
  FoldSite suite;
  // This test takes the way through the menus; the others start the program directly with StartOn.
  suite.Start().Choose("Listing of Factors").Choose("FOLD.RAN");
  // The defective specimen is announced in a pause that passes by itself, so it has to be read
  // from the recorded pauses and not from the final screen.
  const std::vector<Paused> pauses = suite.TakePauses();
  ASSERT_THAT(pauses, SizeIs(1));
  EXPECT_EQ(pauses[0].duration, 3s);
  EXPECT_THAT(RowsOf(pauses[0].screen),
              ElementsAre("BROKEN       - Defected Record (processing denied)"));
  // BROKEN is missing from the rows and from N. MARBLE has dashes from L to T and is left out of
  // those means but counts for Km and U: L averages four values, U five, -0.246 / 5 = -0.049.
  EXPECT_EQ(suite.Rows(), Page(R"(
 FOLD         [ N = 5 ]                    AMS - anisotropy parameters

 Spec. Name    Km [SI]       L       F       P      P'       T       U

 HINGE        250.0E-06  1.044   1.080   1.127   1.129   0.285   0.258
 EAST LIMB    1.235E-03  1.094   1.045   1.143   1.146  -0.338  -0.368
 WEST LIMB    87.60E-06  1.086   1.042   1.132   1.134  -0.331  -0.358
 QUARTZITE   -12.50E-06  1.026   1.019   1.046   1.046  -0.136   0.147
 MARBLE       3.000E-06     -       -       -       -       -    0.075








 AVERAGE      312.5E-06  1.062   1.047   1.112   1.114  -0.130  -0.049
 STD DEVIAT.  525.8E-06  0.033   0.025   0.045   0.046   0.292   0.294

 GEO                     1.532   3.017   4.621   4.854   0.443   0.114

↑, ↓  Home, End, ESC (End of Viewing)
)"));
  // The last cell of the screen has the colours of the help line, so its bar must reach the full
  // width.
  EXPECT_EQ(suite.Shown().CellAt({25, 80}).colours, kBlackOnGrey);
  EXPECT_EQ(suite.Press(Key::Escape).Program(), "korvane3");
}

// SS marks a tensor that is still in specimen coordinates, so the mean tensor is not in GEO.
TEST(Listing, CountsTheSpecimensThatAreNotTurnedUnderTheRowOfGeo) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes(PartlyTurnedSpecimens()));
  suite.StartOn("nebrik3", "S.RAN", kScreen);
  EXPECT_THAT(suite.Row(21), StartsWith(" GEO  "));
  EXPECT_EQ(suite.Row(22), " 2 not turned (SS)");
  // The note takes a row of its own and moves the help line down rather than replacing it.
  EXPECT_THAT(suite.Row(23), HasSubstr("ESC (End of Viewing)"));
  const std::vector<std::string> lines =
      suite.Press(Key::Escape).StartOn("nebrik3", "S.RAN", kDisk).folder.Lines("S.LIF");
  // N counts only the turned specimens. The others appear in the note, which is the last line of
  // the file.
  EXPECT_THAT(lines, testing::Contains(StartsWith("GEO [N = 3 ]")));
  EXPECT_EQ(lines.back(), "2 not turned (SS)");
}

TEST(Listing, IsPrintedWholeOrAsStatistics) {
  FoldSite suite;
  suite.StartOn("nebrik3", "FOLD.RAN", 2);
  EXPECT_EQ(suite.Row(4), "Tranfering Data to Printer.After Printing is Finished, Press ENTER?");
  // On paper the listing is indented, each specimen is followed by an empty line, and a form feed
  // ends the whole listing.
  EXPECT_EQ(suite.folder.Lines("printer.txt"), Page(R"(
    FOLD                                       AMS - anisotropy parameters

    Spec. Name     Km [SI]       L       F       P      P'       T       U

    HINGE        250.0E-06   1.044   1.080   1.127   1.129   0.285   0.258

    EAST LIMB    1.235E-03   1.094   1.045   1.143   1.146  -0.338  -0.368

    WEST LIMB    87.60E-06   1.086   1.042   1.132   1.134  -0.331  -0.358

    QUARTZITE   -12.50E-06   1.026   1.019   1.046   1.046  -0.136   0.147

    MARBLE       3.000E-06      -       -       -       -       -    0.075

    AVERAGE      312.5E-06   1.062   1.047   1.112   1.114  -0.130  -0.049
    STD DEVIAT.  525.8E-06   0.033   0.025   0.045   0.046   0.292   0.294

    GEO [N = 5 ]             1.532   3.017   4.621   4.854   0.443   0.114
)"
                                                    "\f"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");

  // The printer file is emptied so that the next comparison sees the statistics alone.
  suite.folder.Write("printer.txt", "");
  suite.StartOn("nebrik3", "FOLD.RAN", 4);
  // The statistics begin with two empty lines and, unlike the whole listing, end without a form
  // feed.
  EXPECT_EQ(suite.folder.Lines("printer.txt"), Page(R"(


    FOLD           Km [SI]       L       F       P      P'       T       U

    AVERAGE      312.5E-06   1.062   1.047   1.112   1.114  -0.130  -0.049
    STD DEVIAT.  525.8E-06   0.033   0.025   0.045   0.046   0.292   0.294

    GEO [N = 5 ]             1.532   3.017   4.621   4.854   0.443   0.114
)"));
}

TEST(Listing, IsWrittenWholeOrAsStatisticsOverAnEarlierFile) {
  FoldSite suite;
  suite.StartOn("nebrik3", "FOLD.RAN", kDisk);
  EXPECT_EQ(suite.Row(4), "Press ENTER to Return to Printing Menu?");
  EXPECT_EQ(suite.folder.Read("FOLD.LIF"), JoinLines(Page(R"(
FOLD                                      AMS - anisotropy parameters

Spec. Name    Km [SI]       L       F       P      P'       T       U

HINGE        250.0E-06  1.044   1.080   1.127   1.129   0.285   0.258
EAST LIMB    1.235E-03  1.094   1.045   1.143   1.146  -0.338  -0.368
WEST LIMB    87.60E-06  1.086   1.042   1.132   1.134  -0.331  -0.358
QUARTZITE   -12.50E-06  1.026   1.019   1.046   1.046  -0.136   0.147
MARBLE       3.000E-06     -       -       -       -       -    0.075

AVERAGE      312.5E-06  1.062   1.047   1.112   1.114  -0.130  -0.049
STD DEVIAT.  525.8E-06  0.033   0.025   0.045   0.046   0.292   0.294

GEO [N = 5 ]            1.532   3.017   4.621   4.854   0.443   0.114
)")));

  suite.StartOn("nebrik3", "FOLD.RAN", kStatisticsOnDisk);
  // This is the same file as before. Comparing all of its lines shows that nothing of the longer
  // listing is left behind the new one.
  EXPECT_EQ(suite.folder.Lines("FOLD.LIF"), Page(R"(
FOLD          Km [SI]       L       F       P      P'       T       U

AVERAGE      312.5E-06  1.062   1.047   1.112   1.114  -0.130  -0.049
STD DEVIAT.  525.8E-06  0.033   0.025   0.045   0.046   0.292   0.294

GEO [N = 5 ]            1.532   3.017   4.621   4.854   0.443   0.114

)"));
}

TEST(Listing, KeepsFailedFormulasAndEmptySlotsOutOfTheStatistics) {
  FoldSite suite;
  // Only two of the six slots get a factor. The other four are headed 0 and must show dashes in
  // every row.
  suite.SelectFactors({{4, "P"}, {32, "U"}});
  suite.folder.Write(
      "S.ARE", AmsBytes({Specimen("PROLATE", {1.5, 0.75, 0.75}), IsotropicSpecimen("ISOTROPIC")}));
  suite.StartOn("nebrik3", "S.ARE", kDisk);
  std::vector<std::string> lines = suite.folder.Lines("S.LIF");
  // Rows are padded with blanks, which the expected text leaves out.
  for (std::string& line : lines) line = TrimRight(line);
  // The failed U overflows its column and pushes the rest of the row to a new line. It does not
  // enter the mean, which stays -1, and a single value has no deviation. P has the mean 1.5 and,
  // dividing by n - 1, the deviation 0.707. The GEO row comes from the mean tensor: 1.25 / 0.875 =
  // 1.429.
  EXPECT_EQ(lines, Page(R"(
S                                         ARM - anisotropy parameters

Spec. Name    Rm [SI]P       U       0       0       0       0

PROLATE      100.0E+00  2.000  -1.000      -       -       -       -
ISOTROPIC    100.0E+00  1.000  %1000000000.000
                                           -       -       -       -

AVERAGE      100.0E+00  1.500  -1.000      -       -       -       -
STD DEVIAT.  0.000E+00  0.707      -       -       -       -       -

GEO [N = 2 ]            1.429  -1.000      -       -       -       -
)"));
}

TEST(Listing, HasOnlyDashesWhenEverySpecimenIsDefective) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes({{.name = "ZERO"}}));
  // With no rows to show, the scrolling keys must leave the page as it is.
  suite.StartOn("nebrik3", "S.RAN", kScreen).Press(Key::End, Key::Up, Key::Home);
  EXPECT_THAT(suite.Row(1), HasSubstr("[ N = 0 ]"));
  // The statistics keep their rows at the bottom, with dashes where there is nothing to average.
  EXPECT_EQ(suite.Row(18), " AVERAGE              -     -       -       -       -       -       -");
  EXPECT_EQ(suite.Row(21), " GEO                        -       -       -       -       -       -");
}

TEST(Listing, ScrollsElevenLinesFromTheTopAndTwelveFromTheEnd) {
  FoldSite suite;
  std::vector<AmsSpecimenRecord> specimens;
  // The names are the running numbers, so the first and last visible rows tell the position.
  for (int i = 1; i <= 13; ++i) specimens.push_back(Specimen(std::to_string(i), {1.1, 1, 0.9}));
  suite.folder.Write("S.RAN", AmsBytes(specimens));
  suite.StartOn("nebrik3", "S.RAN", kScreen);

  struct Step {
    Key key;
    int first, last, beeps;
  };
  // The steps build on each other. Twelve rows fit when the view is set from the end, so Down at 3
  // to 13 brings back row 2 with a beep, and Up then shows 1 to 12.
  const std::vector<Step> steps = {
      {Key::PageDown, 1, 11, 0}, {Key::Up, 1, 11, 1}, {Key::Down, 2, 12, 0}, {Key::Down, 3, 13, 0},
      {Key::Down, 2, 13, 1},     {Key::Up, 1, 12, 0}, {Key::Home, 1, 11, 1}, {Key::End, 2, 13, 1}};
  for (const auto& [key, first, last, beeps] : steps) {
    // The key is pressed inside the trace argument, so this line is the step itself and not only a
    // message.
    SCOPED_TRACE(suite.Press(key).Text());
    // The blanks around the number keep 1 from matching 10 to 13.
    EXPECT_THAT(suite.Row(5), StartsWith(" " + std::to_string(first) + " "));
    EXPECT_THAT(suite.Row(5 + last - first), StartsWith(" " + std::to_string(last) + " "));
    EXPECT_EQ(suite.Row(6 + last - first), "");
    // The statistics are visible only when the last specimen is on the page.
    EXPECT_EQ(suite.Row(18).starts_with(" AVERAGE"), last == 13);
    EXPECT_EQ(suite.TakeBeeps(), beeps);
  }
}

TEST(Listing, RowsThatTakeSeveralLinesDoNotRunOffTheScreen) {
  FoldSite suite;
  // A failed factor makes a row longer than one line, so nine such specimens need more lines than
  // the page has.
  std::vector<AmsSpecimenRecord> specimens(9, IsotropicSpecimen("ISOTROPIC"));
  specimens.push_back(Specimen("LAST", {1.1, 1, 0.9}));
  suite.folder.Write("S.RAN", AmsBytes(specimens));
  suite.StartOn("nebrik3", "S.RAN", kScreen);
  EXPECT_THAT(suite.Row(5), StartsWith(" ISOTROPIC"));
  suite.Press(Key::End);
  EXPECT_THAT(suite.Row(1), HasSubstr("[ N = 10 ]"));
  // The page counts screen lines and not specimens: rows 5 to 16 are its twelve lines, and the
  // last specimen must end there, above the statistics.
  EXPECT_THAT(suite.Row(16), StartsWith(" LAST"));
  EXPECT_THAT(suite.Row(18), StartsWith(" AVERAGE"));
}

TEST(Listing, AnEmptyFileIsDeniedAndKeepsTheEarlierListing) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes({}));
  suite.folder.Write("S.LIF", "earlier");
  // Both kinds write to the same S.LIF, so the denial has to come before the file is opened for
  // writing.
  for (const int kind : {kDisk, kStatisticsOnDisk}) {
    suite.StartOn("nebrik3", "S.RAN", kind);
    EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("File is empty,\nprocessing denied"));
    EXPECT_EQ(suite.folder.Read("S.LIF"), "earlier");
    EXPECT_EQ(suite.Program(), "korvane3");
  }
}

TEST(Listing, SaysWhyItCannotWorkAndKeepsTheEarlierListing) {
  FoldSite suite;
  suite.folder.Write("GONE.LIF", "earlier");
  // GONE.RAN was never written. The message names it, and the listing of the same name survives.
  EXPECT_THAT(suite.StartOn("nebrik3", "GONE.RAN", kDisk).Text(), HasSubstr("GONE.RAN"));
  EXPECT_EQ(suite.folder.Read("GONE.LIF"), "earlier");
  // Kind 6 is not an output this program knows, and the message names anifile.sav instead of the
  // specimen file.
  EXPECT_THAT(suite.StartOn("nebrik3", "FOLD.RAN", 6).Text(), HasSubstr("anifile.sav"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
}

}  // namespace
}  // namespace korvane::test
