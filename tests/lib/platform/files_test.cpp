/*
 * Tries the file layer on real directories: names matched in any case, drives and host paths,
 * listings, writes that fail, links, and supplied files. Each fixture has a working folder, which
 * is drive C:, and a second one for supplied files. Results are mostly read back through the
 * folder and not through Files, so that the matching of names cannot hide a file written under the
 * wrong one.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/failure.h"
#include "platform/paths.h"
#include "support/folder.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// While this lasts no file grows beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, because an ordinary process could not raise it again
    // afterwards.
    const rlimit limit{4, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes back before the signal handler, so SIGXFSZ stays ignored as long as the small
    // limit holds.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // As a member initialiser this runs before the constructor's body sets the limit. The default
  // action of SIGXFSZ ends the process; ignored, it lets the write fail with "File too large".
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

// An action that does not throw yields "no failure", which then shows up in the comparison;
// exceptions of other types pass through.
std::string FailureOf(const auto& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "no failure";
}

class FilesTest : public testing::Test {
 protected:
  Folder folder;
  Folder supplied;
  // Declared after the two folders because its construction needs their paths.
  Files files{folder.Path(), supplied.Path()};
};

TEST_F(FilesTest, NamesMatchInAnyCaseAndAnExactMatchWins) {
  folder.Write("Data/žula.ran", "old");
  folder.Write("twin.ran", "lower");
  folder.Write("TWIN.RAN", "upper");
  EXPECT_EQ(files.Read("twin.ran"), "lower");
  EXPECT_EQ(files.Read("TWIN.RAN"), "upper");
  files.Append("DATA\\ŽULA.RAN", " and new");
  // The directory is found as Data, while the new file keeps the spelling it was asked for.
  files.Append("data\\New.Ged", "first");
  EXPECT_EQ(folder.Read("Data/žula.ran"), "old and new");
  EXPECT_THAT(folder.Names(), ElementsAre("Data/New.Ged", "Data/žula.ran", "TWIN.RAN", "twin.ran"));
}

TEST_F(FilesTest, BesideTwinsABaseNameMatchesOnlyAsItIsSpelled) {
  for (const char* name : {"SITE.RAN", "site.ran", "SITE.GED", "site.ged", "SITE.LIF", "Site/x",
                           "lone.ran", "LONE.GED"}) {
    folder.Write(name, "");
  }
  // SITE.RAN and site.ran differ in case alone, so for that base name just the extension may match
  // loosely. "site.LIF" therefore stays a new name instead of leading to SITE.LIF, whereas
  // "SITE.lif" does lead there. lone.ran and LONE.GED are no such pair, and the directory Site is
  // matched in any case.
  for (const auto& [wanted, found] : {std::pair{"site.GED", "site.ged"},
                                      {"SITE.ged", "SITE.GED"},
                                      {"SITE.lif", "SITE.LIF"},
                                      {"site.LIF", "site.LIF"},
                                      {"Site.GED", "Site.GED"},
                                      {"SITE\\X", "Site/x"},
                                      {"lone.GED", "LONE.GED"}}) {
    EXPECT_EQ(files.HostPath(wanted), folder.Path() / found);
  }
}

TEST_F(FilesTest, DrivesAndHostPathsLeadToOneFile) {
  folder.Write("a b/x,1.ran", "data");
  const std::string host = folder.Path() / "a b/x,1.ran";
  // C: is the working folder with or without a leading backslash, and Z: is the root of the host.
  for (const std::string& path : std::vector<std::string>{
           "C:\\A B\\X,1.RAN", "c:a b/x,1.ran", "\\a b\\..\\a b\\.\\x,1.ran", host, "z:" + host}) {
    EXPECT_TRUE(files.AreSameFile(path, host)) << path;
  }
  // An unknown drive looks like an empty one when it is searched or listed; a write to it fails.
  EXPECT_FALSE(files.Exists("A:\\a b\\x,1.ran"));
  EXPECT_THAT(files.List("A:\\").entries, IsEmpty());
  EXPECT_EQ(files.List("A:\\").failure, std::nullopt);
  EXPECT_EQ(FailureOf([&] { files.Write("A:\\x", ""); }), "Cannot reach A:\\x: No such drive");
}

TEST(Paths, ATypedDirectoryTakesItsFullForm) {
  const Files files("/home/eva/work", "");
  // "C:\..\field" climbs out of the working directory, so its full form has to start from Z:.
  // Going up from the root of Z: stays at the root.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "C:\\"},
      {"z", "Z:\\"},
      {"data/old/../new", "C:\\data\\new\\"},
      {"C:\\..\\field", "Z:\\home\\eva\\field\\"},
      {"/mnt//disk/", "Z:\\mnt\\disk\\"},
      {"Z:\\..", "Z:\\"},
  };
  for (const auto& [typed, full] : cases) EXPECT_EQ(files.FullDirectory(typed), full);
}

TEST(Paths, OnlyTheLastPointOfTheNameBeginsTheExtension) {
  EXPECT_EQ(WithExtension("C:\\v1.2\\site.a.ran", "GED"), "C:\\v1.2\\site.a.GED");
  EXPECT_EQ(WithExtension("/v1.2/site", "GED"), "/v1.2/site.GED");
  EXPECT_EQ(ExtensionOf("/v1.2/site"), "");
  EXPECT_EQ(ExtensionOf("site.a.ran"), "ran");
}

TEST_F(FilesTest, AListingIsSortedInAnyCaseAndLeavesOutScratchFiles) {
  for (const char* name : {"b.ran", "C.RAN", "B.RAN", "a/x", "SCRATCH.RAN"})
    folder.Write(name, "1");
  // SCRATCH.RAN is a file of the user, and the scratch file must neither replace it nor hide it,
  // although the names match in any case. The link to nowhere is left out of the listing too.
  files.WriteScratch("scratch.ran", "2");
  fs::create_symlink("nowhere", folder.Path() / "dangling.ran");
  EXPECT_THAT(
      files.List("C:\\").entries,
      ElementsAre(FieldsAre("a", true), FieldsAre("B.RAN", false), FieldsAre("b.ran", false),
                  FieldsAre("C.RAN", false), FieldsAre("SCRATCH.RAN", false)));
  EXPECT_EQ(folder.Read("SCRATCH.RAN"), "1");
  EXPECT_FALSE(files.IsScratch("SCRATCH.RAN"));
  EXPECT_TRUE(files.IsScratch("C:\\scratch.ran"));
}

TEST_F(FilesTest, ReadingNeitherCreatesAFileNorWaitsForAPipe) {
  // Opening a pipe for reading blocks until someone writes to it, so Read has to refuse it
  // beforehand or this test would hang.
  mkfifo((folder.Path() / "pipe").c_str(), 0600);
  EXPECT_EQ(FailureOf([&] { files.Read("pipe"); }), "Cannot read pipe: Not a regular file");
  EXPECT_EQ(FailureOf([&] { files.Read("x"); }), "Cannot read x: No such file or directory");
  EXPECT_THAT(folder.Names(), ElementsAre("pipe"));
}

TEST_F(FilesTest, AWriteThatFailsOrIsGivenUpLeavesTheOldFileAndNoLitter) {
  folder.Write("site.ran", "old");
  EXPECT_EQ(FailureOf([&] {
              // The limit ends with the action, before the message is compared.
              const FullDisk full;
              files.Write("site.ran", "far too long");
            }),
            "Cannot write site.ran: File too large");
  // The result is discarded at once, so the prepared text must vanish without a commit.
  files.Prepare("site.ran", "never committed");
  // Rights on the directory would be enough to replace a read-only file by renaming; the write
  // must be refused all the same.
  fs::permissions(folder.Path() / "site.ran", fs::perms::owner_read);
  EXPECT_EQ(FailureOf([&] { files.Write("site.ran", "new"); }),
            "Cannot write site.ran: Permission denied");
  EXPECT_THROW(files.Write("no such folder\\site.ran", "new"), Failure);
  EXPECT_EQ(folder.Read("site.ran"), "old");
  EXPECT_THAT(folder.Names(), ElementsAre("site.ran"));
}

TEST_F(FilesTest, WritingKeepsLinksAndPermissions) {
  folder.Write("store/site.ran", "old");
  fs::permissions(folder.Path() / "store/site.ran", fs::perms{0640});
  for (const std::string name : {"site.ran", "not yet there.ran"}) {
    // The second link points to a file that does not exist yet, and writing through it must create
    // that file and keep the link.
    fs::create_symlink("store/" + name, folder.Path() / name);
    files.Write(name, "new");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / name)) << name;
    EXPECT_EQ(folder.Read("store/" + name), "new");
  }
  const auto permissions = [&](const char* name) {
    return fs::status(folder.Path() / name).permissions();
  };
  EXPECT_EQ(permissions("store/site.ran"), fs::perms{0640});
  folder.Write("plain", "");
  // The rights of a new file depend on the process's umask, so they are compared with those of a
  // file made in the ordinary way.
  EXPECT_EQ(permissions("store/not yet there.ran"), permissions("plain"));

  fs::create_symlink("loop", folder.Path() / "loop");
  EXPECT_THROW(files.Write("loop", "new"), Failure);
}

TEST_F(FilesTest, ASuppliedFileServesUntilTheWorkingDirectoryHasItsOwn) {
  supplied.Write("anisymb.sav", "supplied");
  EXPECT_EQ(files.ReadSupplied("anisymb.sav"), "supplied");
  // The spelling differs from the supplied name, yet the own file is found, and the supplied one
  // stays untouched.
  files.Write("ANISYMB.SAV", "own");
  EXPECT_EQ(files.ReadSupplied("anisymb.sav"), "own");
  EXPECT_EQ(supplied.Read("anisymb.sav"), "supplied");
}

}  // namespace
}  // namespace korvane::test
