#include "replace_write.h"

#include "test_support.h"

namespace folium {
namespace {

using test::permissionBits;
using test::slurp;
using test::spit;
using test::TempDir;

TEST(ReplaceWrite, SideFileReplacesTheLastExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/d/autosave.folium", "/d/autosave.tmp-folium"},
      {"/d/settings.json", "/d/settings.tmp-folium"},
      {"/d/Tesi.docx", "/d/Tesi.tmp-folium"},
      {"/d/archive.tar.gz", "/d/archive.tar.tmp-folium"},
      {"/d/README", "/d/README.tmp-folium"},
      {"rel/x.md", "rel/x.tmp-folium"},
  };
  for (const auto& [target, side] : cases) EXPECT_EQ(sideFileFor(target), side);
}

TEST(ReplaceWrite, ReplacesContentAndLeavesNoSideFile) {
  TempDir dir;
  const auto target = dir / "out.md";
  spit(target, "old content that is longer than the new one");
  spit(dir / "out.tmp-folium", "left by a crash, longer than anything written now");

  ASSERT_EQ(replaceWrite(target, std::string("new\0bytes", 9)), "");
  EXPECT_EQ(slurp(target), std::string("new\0bytes", 9));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.tmp-folium"));

  ASSERT_EQ(replaceWrite(target, ""), "");
  EXPECT_EQ(slurp(target), "");
}

TEST(ReplaceWrite, FailsWithTheSystemTextAndCreatesNoFolder) {
  TempDir dir;
  EXPECT_EQ(replaceWrite(dir / "missing" / "x.md", "a"), "No such file or directory (os error 2)");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

  // Fails for root too, unlike a permission case.
  spit(dir / "plain", "I am a file");
  EXPECT_EQ(replaceWrite(dir / "plain" / "x.md", "a"), "Not a directory (os error 20)");
  EXPECT_EQ(slurp(dir / "plain"), "I am a file");
}

TEST(ReplaceWrite, FailedRenameKeepsTargetAndLeavesSideFile) {
  TempDir dir;
  const auto target = dir / "chapter.md";
  std::filesystem::create_directory(target);
  spit(target / "inside", "kept");

  EXPECT_EQ(replaceWrite(target, "new"), "Is a directory (os error 21)");
  EXPECT_EQ(slurp(target / "inside"), "kept");
  EXPECT_EQ(slurp(dir / "chapter.tmp-folium"), "new");
}

TEST(ReplaceWrite, ReadOnlyFolderKeepsTarget) {
  if (test::runningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  const auto sub = dir / "locked";
  std::filesystem::create_directory(sub);
  spit(sub / "tesi.folium", "v1");
  std::filesystem::permissions(sub, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

  EXPECT_EQ(replaceWrite(sub / "tesi.folium", "v2"), "Permission denied (os error 13)");
  EXPECT_EQ(slurp(sub / "tesi.folium"), "v1");
}

TEST(ReplaceWrite, PermissionBits) {
  struct Case {
    mode_t umask;
    std::optional<mode_t> mode;
    mode_t expected;
  };
  const Case cases[] = {
      {022, std::nullopt, 0644},
      {0, std::nullopt, 0666},
      {0, 0600, 0600},
      {077, 0640, 0640},
  };
  for (const Case& c : cases) {
    TempDir dir;
    test::ScopedUmask umask(c.umask);
    const auto target = dir / "settings.json";
    if (c.mode) {
      // A stale side file and an existing target must not pass their own bits on.
      spit(dir / "settings.tmp-folium", "stale");
      ::chmod((dir / "settings.tmp-folium").c_str(), 0666);
      spit(target, "{}");
      ::chmod(target.c_str(), 0666);
    }
    ASSERT_EQ(replaceWrite(target, "{\"a\":1}", c.mode), "");
    EXPECT_EQ(permissionBits(target), c.expected) << "umask " << std::oct << c.umask;
  }
}

}  // namespace
}  // namespace folium
