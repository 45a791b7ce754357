/*
 * Installs the build into one folder and runs the statistics on data in another. The installed
 * names are listed after the installation and again at the end, so whatever the run creates must
 * land beside the data.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/suite.h"

namespace korvane::test {
namespace {

TEST(Installation, FifteenProgramsWorkFromAnyPlaceInAnyFolderOfData) {
  const Folder prefix;
  const std::string install = "'" CMAKE_COMMAND "' --install '" + BuildTree().prefix.native() +
                              "' --prefix '" + prefix.Path().native() + "' >/dev/null";
  // Like one that belongs to root, this list of installed files can be removed but not written.
  const std::filesystem::path manifest = BuildTree().prefix / "install_manifest.txt";
  // create_symlink throws if the name is taken, so the old list goes first. A link to a folder
  // cannot be opened for writing.
  std::filesystem::remove(manifest);
  std::filesystem::create_symlink(prefix.Path(), manifest);
  ASSERT_EQ(std::system(install.c_str()), 0);
  const std::vector<std::string> installed = prefix.Names();
  EXPECT_THAT(installed, testing::Contains(testing::StartsWith("bin/")).Times(15));

  Suite suite;
  suite.installation = {prefix.Path()};
  suite.folder.Write("PAFA.SAV", Example("PAFA.SAV"));
  suite.folder.Write("site.ran", Example("GRANITE.RAN"));
  // The file is chosen in capitals, but its report keeps the spelling on the disk: site.AS1.
  suite.Start().Choose("Dravost").Choose("SITE.RAN").Press(Key::Insert, Key::Enter, Key::Enter);
  EXPECT_EQ(suite.Program(), "korvane3");
  EXPECT_TRUE(suite.folder.Has("site.AS1"));
  EXPECT_TRUE(suite.folder.Has("anitelvo.sav"));
  EXPECT_EQ(prefix.Names(), installed);
}

}  // namespace
}  // namespace korvane::test
