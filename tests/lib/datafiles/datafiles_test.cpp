/*
 * Runs AMS files, the handoff and pooling lists and the tensor construction on small inputs built
 * in memory or in a test folder. Most AMS tests encode a file of one-letter specimens, change its
 * bytes and decode it again, because the split into counted and uncounted records shows how the
 * count was understood. The stored count is two above the number of specimens, and header and
 * specimens take 64 bytes each, which the byte offsets in the tests rely on. Refusals are compared
 * by the text of the Failure, so the wording of these messages is part of what is tested.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "datafiles/ams_file.h"
#include "datafiles/handoff.h"
#include "datafiles/tensor_construction.h"
#include "support/desk.h"
#include "support/specimens.h"
#include "support/spelled_records.h"

namespace korvane {
namespace {

using namespace std::string_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Each character of names becomes a specimen of that name with its other fields at their defaults,
// so FileOf("", "AB") encodes to 3 * 64 bytes.
StandardAmsFile FileOf(std::string_view locality, std::string_view names) {
  StandardAmsFile file{{{std::string(locality)}}};
  for (const char name : names) file.specimens.push_back({std::string(1, name)});
  return file;
}

/// The first letters of the counted specimens, a bar, and those of the uncounted.
std::string NamesIn(const std::string& bytes) {
  const StandardAmsFile file = DecodeAmsFile(bytes);
  std::string names;
  // front() needs a name that is not empty; a decoded name keeps its 12 characters, blanks
  // included.
  for (const AmsSpecimenRecord& record : file.specimens) names += record.name.front();
  names += '|';
  for (const AmsSpecimenRecord& record : file.uncounted) names += record.name.front();
  return names;
}

TEST(AmsFile, EveryFieldStandsAtItsOffset) {
  // Numbers are little-endian: the count 3 stands for one specimen, and 2C 01 is 0x012C, or 300.
  // The suffix s at the end covers the whole joined literal and keeps its zero bytes, at which a
  // plain literal would end.
  const std::string bytes =
      "\3\0Old Quarry      -16.25 49.125 SLATDEV FLYSEAST6  0  12 90 \0\0\0\0"
      "Q1          \0\0\x80\xBF\0\0\0\x40"                                      // -1 and 2
      "\0\0\x40\x40\0\0\x80\x40\0\0\xA0\x40\0\0\xC0\x40\0\0\xE0\x40\0\0\0\x41"  // 3 to 8
      "BL\x2C\x01\x14\0\x0A\0\xFF\xFF"
      "C0\1\0\2\0\3\0\4\0"s;
  const StandardAmsFile file = DecodeAmsFile(bytes);
  // Text fields keep their trailing blanks; without them the encoded file could not equal the
  // bytes it came from.
  EXPECT_EQ(file.header.locality, (Locality{"Old Quarry      ",
                                            "-16.25 ",
                                            "49.125 ",
                                            "SLAT",
                                            "DEV ",
                                            "FLYS",
                                            "EAST",
                                            {"6  ", "0  ", "12 ", "90 "}}));
  EXPECT_THAT(file.specimens, ElementsAre(AmsSpecimenRecord{
                                  "Q1          ",
                                  -1,
                                  2,
                                  {3, 4, 5, 6, 7, 8},
                                  {{{{'B', 'L'}, 300, 20, 10, -1}, {{'C', '0'}, 1, 2, 3, 4}}}}));
  EXPECT_EQ(file.specimens[0].SignedMean(), -2);
  // The diagonal 3, 4, 5 has the mean 4, times the factor 2. The -1 gives its sign to SignedMean
  // but not to this mean.
  EXPECT_EQ(file.specimens[0].TensorMean(), 8);
  EXPECT_EQ(EncodeAmsFile(file), bytes);
}

TEST(AmsFile, TheCountIsBoundedByTheRecordsThatAreThereAndThenSetRight) {
  const std::string whole = EncodeAmsFile(FileOf("", "ABC"));
  // Here "true" stands for a count that needed no note.
  const auto note = [](const std::string& bytes) {
    return DecodeAmsFile(bytes).CountSetNote().value_or("true");
  };
  // A count of 4 covers two specimens, so C lies beyond it. That is a valid state, and the count
  // stays as it is.
  EXPECT_EQ(NamesIn("\4\0"s + whole.substr(2)), "AB|C");
  EXPECT_EQ(note("\4\0"s + whole.substr(2)), "true");
  EXPECT_EQ(NamesIn("\xFF\x7F" + whole.substr(2)), "ABC|");
  EXPECT_EQ(note("\xFF\x7F" + whole.substr(2)),
            "The count \"32767\" in record 1 was set to 5: it counts 3 specimens");
  // These bytes are -1 as a signed number. No specimen is counted, but the three records are kept
  // as uncounted, and the count becomes 2, its value for no specimens.
  EXPECT_EQ(NamesIn("\xFF\xFF" + whole.substr(2)), "|ABC");
  EXPECT_EQ(note("\xFF\xFF" + whole.substr(2)),
            "The count \"-1\" in record 1 was set to 2: it counts no specimen, and 3 records lie "
            "beyond it");
  // Without its last byte, C is no whole record and appears in neither list.
  EXPECT_EQ(NamesIn(whole.substr(0, whole.size() - 1)), "AB|");
  EXPECT_EQ(NamesIn(""), "|");
  EXPECT_EQ(note(""), "true");
}

TEST(AmsFile, AfterAnAppendTheNoteSaysWhatTheNewCountCountsAndWhatLiesBeyondIt) {
  struct Case {
    std::string count;  ///< the first two bytes of a file of A, B and C
    std::string_view names;
    std::string note;
    std::string beyond;
  };
  // An appended specimen goes behind the last counted one and before the uncounted ones. With a
  // count of 0, D becomes record 2, since the header is record 1, and A, B and C move to records 3
  // to 5. A count that was true grows without a note: 4 becomes 5 and 5 becomes 6. The 7 claimed
  // five specimens where three were, so even with D it has to be corrected to 6.
  for (const auto& [count, names, note, beyond] : {
           Case{"\0\0"s, "D|ABC",
                "The count \"0\" in record 1 was set to 3: it counts 1 specimen, and 3 records lie "
                "beyond it",
                "Records 3 to 5 lie beyond the count: no analysis reads them"},
           Case{"\4\0"s, "ABD|C", "none", "Record 5 lies beyond the count: no analysis reads it"},
           Case{"\5\0"s, "ABCD|", "none", "none"},
           Case{"\7\0"s, "ABCD|", "The count \"7\" in record 1 was set to 6: it counts 4 specimens",
                "none"},
       }) {
    StandardAmsFile file = DecodeAmsFile(count + EncodeAmsFile(FileOf("", "ABC")).substr(2));
    file.Append(FileOf("", "D"));
    EXPECT_EQ(NamesIn(EncodeAmsFile(file)), names);
    EXPECT_EQ(file.CountSetNote().value_or("none"), note) << names;
    EXPECT_EQ(file.BeyondCountNote().value_or("none"), beyond) << names;
  }
  // The record of C was cut off, and D makes the count of 5 true again.
  StandardAmsFile cut = DecodeAmsFile(EncodeAmsFile(FileOf("", "ABC")).substr(0, 3 * 64));
  cut.Append(FileOf("", "D"));
  // The cut leaves the header, A and B under a count of 5. With D there are three specimens, and 3
  // + 2 is the 5 already stored, so there is nothing to report.
  EXPECT_EQ(EncodeAmsFile(cut).substr(0, 2), "\5\0"s);
  EXPECT_EQ(cut.CountSetNote(), std::nullopt);
}

TEST(AmsFile, APieceOfARecordStaysAtTheEnd) {
  // These nine bytes are less than a record. They belong to no specimen and must stay behind the
  // appended one, or the records after them would no longer start at multiples of 64.
  StandardAmsFile file = DecodeAmsFile(EncodeAmsFile(FileOf("", "AB")) + "cut short");
  file.Append(FileOf("", "C"));
  EXPECT_EQ(EncodeAmsFile(file), EncodeAmsFile(FileOf("", "ABC")) + "cut short");
}

TEST(AmsFile, AnOverwriteKeepsTheLengthAndAnAppendKeepsWhatLiesBeyondTheCount) {
  StandardAmsFile file = FileOf("first", "ABCDE");
  file.Overwrite(FileOf("second", "xy"));
  // The two new specimens replace A and B, and the count shrinks to cover them alone. C, D and E
  // remain in the file as uncounted records, so it is no shorter than before.
  EXPECT_EQ(NamesIn(EncodeAmsFile(file)), "xy|CDE");
  file.Append(FileOf("third", "z"));
  EXPECT_EQ(NamesIn(EncodeAmsFile(file)), "xyz|CDE");
  // The header comes from the file that was added last, also on an append.
  EXPECT_EQ(file.header.locality.name, "third");
  file.Overwrite(FileOf("fourth", "123456789"));
  // Nine specimens replace all six records, and nothing is left beyond the count.
  EXPECT_EQ(NamesIn(EncodeAmsFile(file)), "123456789|");
}

TEST(AmsFile, TooManySpecimensAreRefusedAndAReadOfNothingCreatesNoFile) {
  const test::Desk desk;
  // 32765 specimens give the count 32767, the largest signed 16-bit number. One more still fits in
  // memory, so it is the encoding that throws and not the append.
  StandardAmsFile file = FileOf("", std::string(32765, 'A'));
  EXPECT_EQ(EncodeAmsFile(file).substr(0, 2), "\xFF\x7F");
  file.Append(FileOf("", "B"));
  EXPECT_THROW(EncodeAmsFile(file), Failure);
  EXPECT_THROW(ReadAmsFile(desk.platform.files, "NONE.RAN"), Failure);
  EXPECT_THAT(desk.folder.Names(), testing::IsEmpty());
}

TEST(AmsFile, ATargetOfAnotherKindOrOfTextIsRefusedAndANewOneMayHaveAnyName) {
  const test::Desk desk;
  const Files& files = desk.platform.files;
  const std::string two = EncodeAmsFile(FileOf("", "AB"));
  for (const char* name : {"SITE.ARE", "SITE.XYZ", "SITE.CUR", "SITE.GED"}) {
    desk.folder.Write(name, two);
  }
  desk.folder.Write("EMPTY.CLW", "");
  desk.folder.Write("NOTES.RAN", "FIELD NOTES on the example files.\r\n");
  const auto target = [&](std::string_view path) {
    return AmsTargetIn(files, files.SnapshotOrEmpty(path));
  };
  // A known extension of another kind decides before the contents do: SITE.CUR is refused although
  // it holds valid AMS records, and EMPTY.CLW although it is empty. Case does not matter, and the
  // message repeats the path as it was asked for.
  for (const auto& refused :
       {std::pair{"SITE.CUR", "SITE.CUR: Its extension is that of a curve file"},
        {"site.ged", "site.ged: Its extension is that of a geological file"},
        {"EMPTY.CLW", "EMPTY.CLW: Its extension is that of a curve file"},
        {"NOTES.RAN", "NOTES.RAN: It holds text, not AMS data"}}) {
    EXPECT_THAT([&] { target(refused.first); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr(refused.second)));
  }
  // An extension of no known kind, such as .XYZ, leaves the decision to the contents. Where no
  // file exists, even .CUR is accepted and gives an empty file to fill.
  EXPECT_EQ(target("SITE.ARE"), DecodeAmsFile(two));
  EXPECT_EQ(target("site.xyz"), DecodeAmsFile(two));
  EXPECT_EQ(target("NEW.CUR"), StandardAmsFile{});
}

TEST(AmsFile, ContentsThatNoWriterMakesAreRefusedAndWhatWritersLeaveIsKept) {
  using test::CountingOnly;
  using test::kQuarry;
  using test::SpellAmsFile;
  const std::string two = SpellAmsFile({{"A1"}, {"A2"}});
  const std::string unwritten = SpellAmsFile({{"A1"}}, std::string(58, '\0'));
  // The literal is split before the b because a hexadecimal escape takes in every hex digit that
  // follows, and b is one.
  const std::string accented =
      SpellAmsFile({{"Tr\xC4\x9B"
                     "b\xC3\xAD\xC4\x8D"}});
  const std::string stray_code = SpellAmsFile({{"A1", {"\x01\x7F"}}});
  // A byte that no one types in a header field: the specimens still show what the file is.
  const std::string tab_in_name =
      SpellAmsFile({{"D1"}, {"D2"}}, std::string(kQuarry).replace(0, 10, "DYKE\tNORTH"));
  // Offset 49 is that of p2: 46 bytes of locality fields come before the orientation parameters,
  // and p1 takes three.
  const std::string nul_in_parameter =
      SpellAmsFile({{"D1"}}, std::string(kQuarry).replace(49, 3, " \0 "s));
  // The first argument of CountingOnly is a number of specimens, two below the stored count: -2
  // goes with a count of 0, and 38 with 40.
  for (const auto& [name, bytes] : {
           std::pair{"written", two},
           {"count 0", CountingOnly(-2, two)},
           {"count beyond the records", CountingOnly(38, two)},
           {"records beyond the count", CountingOnly(0, two)},
           {"a piece of a record at the end", CountingOnly(-3, two) + "A3\0\0"s},
           {"fields never written", CountingOnly(-2, unwritten)},
           {"letters with accents", CountingOnly(-2, accented)},
           {"a damaged code under a true count", stray_code},
           {"pooled", test::SpellPooledFile({{"A1"}})},
           {"a tab in the locality", tab_in_name},
           {"a zero byte inside p2", nul_in_parameter},
           {"a tab in the locality, no count", CountingOnly(-2, tab_in_name)},
           {"a tab in the locality, a count beyond", CountingOnly(9, tab_in_name)},
       }) {
    // Acceptance must not alter anything, so the result has to equal a plain decoding of the same
    // bytes.
    EXPECT_EQ(AmsFileIn({"S.RAN", bytes}), DecodeAmsFile(bytes)) << name;
  }

  const std::string notes = "FIELD NOTES: the dyke and its contact, sampled in the second season";
  // Two records of exactly 64 bytes. The leading "NN" reads as the count 0x4E4E, or 20046, which
  // is the number in the expected message. The zero byte at the end sets this case apart from the
  // plain notes, which are refused as text.
  const std::string nul_in_text =
      std::string(64, 'N') + "D1 seen\r\nD2" + std::string(52, '.') + '\0';
  for (const auto& [bytes, cause] : {
           std::pair{test::SpellPictureStart(),
                     "It holds no AMS data: record 1 is not the header of an AMS file"},
           {test::SpellUtf16(notes, true),
            "It holds no AMS data: record 1 is not the header of an AMS file"},
           {test::SpellUtf16(notes, false),
            "It holds no AMS data: record 1 is not the header of an AMS file"},
           {nul_in_text,
            "It holds no AMS data: its count 20046 does not fit its 2 records, and record 2 holds "
            "no"},
           {notes + "\r\n", "It holds text, not AMS data"},
           {tab_in_name.substr(0, 64),
            "It holds no AMS data: record 1 is not the header of an AMS file"},
           {tab_in_name.substr(0, 64) + nul_in_text.substr(64),
            "It holds no AMS data: record 1 is not the header of an AMS file"},
       }) {
    // A plain reference, because not every compiler lets a lambda capture a structured binding.
    const std::string& contents = bytes;
    EXPECT_THAT(
        [&] {
          AmsFileIn({"PHOTO.RAN", contents}, "Cannot pool");
        },
        testing::ThrowsMessage<Failure>(
            testing::HasSubstr("Cannot pool PHOTO.RAN: " + std::string(cause))));
  }
}

// Behind a header that no AMS writer makes, only specimens as a person types them make a file
// AMS data: a picture of one colour repeats a few bytes in every record, and a small one leaves no
// whole record at all.
TEST(AmsFile, APictureOfAnySizeOrColourIsNoAmsDataAndAFlawedHeaderNeedsTypedSpecimens) {
  using test::SpellBitmap;
  const std::string tab_in_name =
      test::SpellAmsFile({{"D1"}, {"D2"}}, std::string(test::kQuarry).replace(0, 4, "D\tKE"));
  // Several sizes are chosen for the record length. A row of 21 pixels has 63 bytes and is padded
  // to 64, so every record looks alike. A bitmap starts with "BM", which reads as the count 19778;
  // the 1.47 million bytes of 700 by 700 pixels hold more records than that, so the count alone
  // does not give the picture away. The last two cases damage one specimen each behind the flawed
  // header, and one is enough for a refusal.
  for (const auto& [name, bytes] : {
           std::pair{"black", SpellBitmap(64, 64, "\0\0\0"s)},
           {"white", SpellBitmap(64, 64, "\xFF\xFF\xFF")},
           {"grey as text", SpellBitmap(64, 64, "```")},
           {"letters", SpellBitmap(100, 30, "ABC")},
           {"a character beyond ASCII", SpellBitmap(64, 64, "\xE2\x82\xAC")},
           {"rows as long as a record", SpellBitmap(21, 200, "xyz")},
           {"16 bits", SpellBitmap(64, 64,
                                   "\xFF"
                                   "A")},
           {"32 bits", SpellBitmap(64, 64, "abc\xFF")},
           {"a palette", SpellBitmap(64, 64, "A")},
           {"large enough to be counted", SpellBitmap(700, 700, "\xFF\xFF\xFF")},
           {"shorter than a record", SpellBitmap(1, 1, "\x10\x20\x30")},
           {"a header alone", tab_in_name.substr(0, 64)},
           {"a record of zero bytes", tab_in_name.substr(0, 128) + std::string(64, '\0')},
           {"a name never typed", std::string(tab_in_name).replace(64, 2, "  ")},
       }) {
    const std::string& contents = bytes;
    EXPECT_THAT(
        [&] {
          AmsFileIn({"PHOTO.RAN", contents});
        },
        testing::ThrowsMessage<Failure>(
            testing::HasSubstr("It holds no AMS data: record 1 is not the header of an AMS file")))
        << name;
  }
  // What the viewer writes when it sets a count of 0 right: every record lies beyond it.
  const std::string mended_count = test::CountingOnly(0, tab_in_name);
  // A piece of a header that is shorter than a record is accepted, unlike the 1 by 1 picture
  // above.
  const std::string cut_header = test::SpellAmsFile({}).substr(0, 40);
  for (const std::string& bytes : {mended_count, cut_header}) {
    EXPECT_EQ(AmsFileIn({"S.RAN", bytes}), DecodeAmsFile(bytes));
  }
}

TEST(AmsFile, DefectiveRecords) {
  // A characteristic of 0 and a negative K11 are no defects by themselves, while a K33 of 0 is
  // one, as are a factor of 0 and any value that is not finite.
  EXPECT_FALSE((AmsSpecimenRecord{"", 0, 1, {-1, 1, 1}}).IsDefective());
  for (const AmsSpecimenRecord& record :
       std::vector<AmsSpecimenRecord>{{"norming factor", 1, 0, {1, 1, 1}},
                                      {"K33", 1, 1, {1, 1, 0}},
                                      {"characteristic", INFINITY, 1, {1, 1, 1}},
                                      {"K13", 1, 1, {1, 1, 1, 0, 0, NAN}}}) {
    EXPECT_TRUE(record.IsDefective()) << record.name;
  }
}

TEST(Handoff, IsReadByLinesAndTellsTheKindInAnyCase) {
  const test::Desk desk;
  // A run of CRs before an LF must end a single line; as several ends it would put empty lines
  // between the folder, the name and the operation.
  for (const std::string_view end : {"\n", "\r\n", "\r", "\r\r\r\n"}) {
    std::string lines;
    for (const char* line : {"C:\\Alps, 1998\\", "site, north.v2.poo", " 12 "}) {
      lines.append(line).append(end);
    }
    desk.folder.Write("anifile.sav", lines);
    const SelectedFileHandoff handoff = ReadFileHandoff(desk.platform.files);
    // The comma separates nothing, since a value is a whole line, and only the last extension is
    // taken off for the base name.
    EXPECT_EQ(handoff.Path(), "C:\\Alps, 1998\\site, north.v2.poo");
    EXPECT_EQ(handoff.BaseName(), "site, north.v2");
    EXPECT_EQ(handoff.operation, 12);
    EXPECT_EQ(handoff.Kind().kind, "AMS");
    EXPECT_EQ(handoff.Kind().unit_factor, 1e-6);
  }
}

TEST(Handoff, APoolingListWithLinesEndedByACrAloneHoldsEachPath) {
  const test::Desk desk;
  desk.folder.Write("anilist.sav", "132\rC:\\DATA\\A.RAN\rb.ran\r");
  const PoolingList list = ReadPoolingList(desk.platform.files);
  EXPECT_EQ(list.fabric, PoolingList::Fabric::ChosenByCodes);
  EXPECT_EQ(list.specimens, PoolingList::Specimens::Individual);
  EXPECT_THAT(list.paths, ElementsAre("C:\\DATA\\A.RAN", "b.ran"));
}

TEST(TensorConstruction, GivesTheRatiosAndAxesAskedForAlsoFromAxesThatAreSkew) {
  struct Case {
    double foliation_or_shape;
    double root;
    double degree;
    double foliation;
  };
  // The degree is k1 / k3 and the foliation k2 / k3, with the product of the values held at 1. A
  // given 0 is read as a shape and splits 1.44 evenly into 1.2 and 1.2. With a root of 2 the
  // square roots count: 1.44 gives 1.2 and 1.21 gives 1.1.
  for (const auto& [given, root, degree, foliation] :
       {Case{1.1, 1, 1.44, 1.1}, Case{1, 1, 1.44, 1}, Case{0, 1, 1.44, 1.2},
        Case{1.21, 2, 1.2, 1.1}}) {
    // The two directions are 89 degrees apart. The first is kept, and the third axis moves by one
    // degree, from 220/79 to 220/80.
    const PrincipalAxes axes = PrincipalAxesOf(
        TensorFromPrincipalDirections({40, 10}, {220, 79}, 1.44, given, root).value());
    const auto [k1, k2, k3] = axes.values;
    EXPECT_THAT((Vector3{k1 / k3, k2 / k3, k1 * k2 * k3}),
                Pointwise(DoubleNear(1e-12), Vector3{degree, foliation, 1}));
    EXPECT_NEAR(test::AngleBetweenAxes(axes.Directions()[0], {40, 10}), 0, 1e-6);
    // With a foliation of 1, k2 equals k3, and any direction across the first axis would do as the
    // third.
    if (foliation > 1) {
      EXPECT_NEAR(test::AngleBetweenAxes(axes.Directions()[2], {220, 80}), 0, 1e-6);
    }
  }
  // 220/-10 is the other end of 40/10, so the two directions define no plane. In the next line the
  // directions are fine and the degree of 0 is refused.
  EXPECT_FALSE(TensorFromPrincipalDirections({40, 10}, {220, -10}, 1.2, 1.1));
  EXPECT_FALSE(TensorFromPrincipalDirections({0, 0}, {0, 90}, 0, 1.1));
}

}  // namespace
}  // namespace korvane
