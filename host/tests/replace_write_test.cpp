/*
 * Tests replaceWrite, which puts the new bytes in a side file next to the real file and renames it
 * over the target. It returns an empty string on success, otherwise the system error text. The
 * cases cover the side-file name and the choice of permission bits: from the replaced file, from
 * an asked mode, or from the umask. They also cover owner and group being kept, symlinked targets
 * whose final file is replaced while the links survive, and side-file names already taken by
 * links. Files come from TempDir and spit/slurp; umask changes are scoped per case.
 */
#include "replace_write.h"

#include "test_support.h"

#include <functional>
#include <vector>

namespace folium {
namespace {

using test::permissionBits;
using test::slurp;
using test::spit;
using test::TempDir;

// Only the last extension is swapped for .tmp-folium, or it is appended when there is none:
// archive.tar.gz gives archive.tar.tmp-folium, README gives README.tmp-folium.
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

// A leftover side file longer than the new bytes would leave trailing garbage if it were not
// truncated. The embedded NUL checks that the write goes by length, and an empty string yields an
// empty file.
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

// Errors read "<strerror text> (os error N)". A missing parent folder is not created, and a parent
// that is a regular file fails even for root, leaving that file untouched.
TEST(ReplaceWrite, FailsWithTheSystemTextAndCreatesNoFolder) {
  TempDir dir;
  EXPECT_EQ(replaceWrite(dir / "missing" / "x.md", "a"), "No such file or directory (os error 2)");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

  // Fails for root too, unlike a permission case.
  spit(dir / "plain", "I am a file");
  EXPECT_EQ(replaceWrite(dir / "plain" / "x.md", "a"), "Not a directory (os error 20)");
  EXPECT_EQ(slurp(dir / "plain"), "I am a file");
}

// When the target is a directory the rename fails: the directory and its contents stay, and the
// side file is left holding the new bytes.
TEST(ReplaceWrite, FailedRenameKeepsTargetAndLeavesSideFile) {
  TempDir dir;
  const auto target = dir / "chapter.md";
  std::filesystem::create_directory(target);
  spit(target / "inside", "kept");

  EXPECT_EQ(replaceWrite(target, "new"), "Is a directory (os error 21)");
  EXPECT_EQ(slurp(target / "inside"), "kept");
  EXPECT_EQ(slurp(dir / "chapter.tmp-folium"), "new");
}

// Root bypasses folder write permission, hence the skip. With the folder read and search only, the
// write fails and the target still holds v1.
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

// With no existing file and no asked mode, 0666 is masked by the umask (022 gives 0644, 077 gives
// 0600). An existing file's bits are kept whatever the umask, so 0666 survives 022. An asked mode
// overrides both and ignores the umask (0640 under 077).
TEST(ReplaceWrite, PermissionBits) {
  struct Case {
    const char* what;
    mode_t umask;
    std::optional<mode_t> existing;  // bits of the file being replaced, if any
    std::optional<mode_t> mode;
    mode_t expected;
  };
  const Case cases[] = {
      {"new file, usual umask", 022, std::nullopt, std::nullopt, 0644},
      {"new file, open umask", 0, std::nullopt, std::nullopt, 0666},
      {"new file, strict umask", 077, std::nullopt, std::nullopt, 0600},
      {"private thesis stays private", 022, 0600, std::nullopt, 0600},
      {"group-readable thesis keeps its bits", 077, 0640, std::nullopt, 0640},
      {"read-only file stays read-only", 022, 0444, std::nullopt, 0444},
      {"open file keeps bits the umask would strip", 022, 0666, std::nullopt, 0666},
      {"asked bits over a new file", 0, std::nullopt, 0600, 0600},
      {"asked bits over an open file", 0, 0666, 0600, 0600},
      {"asked bits past the umask", 077, 0600, 0640, 0640},
  };
  for (const Case& c : cases) {
    TempDir dir;
    test::ScopedUmask umask(c.umask);
    const auto target = dir / "settings.json";
    // A stale side file must not pass its own bits on.
    spit(dir / "settings.tmp-folium", "stale");
    ::chmod((dir / "settings.tmp-folium").c_str(), 0666);
    // Only when set does a target exist before the write, with exactly these bits.
    if (c.existing) {
      spit(target, "{}");
      ::chmod(target.c_str(), *c.existing);
    }
    ASSERT_EQ(replaceWrite(target, "{\"a\":1}", c.mode), "") << c.what;
    EXPECT_EQ(slurp(target), "{\"a\":1}") << c.what;
    EXPECT_EQ(permissionBits(target), c.expected) << c.what;
  }
}

// Only root can chown to arbitrary ids; the replacement must end up owned by the same 4321:8765 as
// the file it replaced.
TEST(ReplaceWrite, KeepsTheOwnerAndGroupOfTheReplacedFile) {
  if (!test::runningAsRoot()) GTEST_SKIP() << "only root can make a file someone else's";
  TempDir dir;
  const auto target = dir / "tesi.folium";
  spit(target, "v1");
  ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
  ASSERT_EQ(replaceWrite(target, "v2"), "");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  EXPECT_EQ(slurp(target), "v2");
}

// symlink_status does not follow the link, and the error_code overload turns a missing path into
// false instead of an exception.
bool isLink(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

// Bytes must land in the last file of the chain, whether the links are absolute, relative or
// chained, and every link must remain a link. An existing file keeps its 0600, a new one gets 0644
// under umask 022, and no side file may remain beside the link or beside the real file.
TEST(ReplaceWrite, ALinkedTargetStaysALinkAndItsFileIsReplaced) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name -> what it points to
    const char* realFile;                                    // where the bytes must land
    bool realExists;
  };
  const Case cases[] = {
      {"absolute link into another folder", {{"Tesi.folium", "@/synced/Tesi.folium"}}, "synced/Tesi.folium", true},
      {"relative link", {{"Tesi.folium", "synced/Tesi.folium"}}, "synced/Tesi.folium", true},
      {"chain of links", {{"Tesi.folium", "mid.folium"}, {"mid.folium", "synced/Tesi.folium"}},
       "synced/Tesi.folium", true},
      {"link to a file not made yet", {{"Tesi.folium", "synced/Nuova.folium"}}, "synced/Nuova.folium", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    test::ScopedUmask umask(022);
    fs::create_directory(dir / "synced");
    if (c.realExists) {
      spit(dir / c.realFile, "old");
      ::chmod((dir / c.realFile).c_str(), 0600);
    }
    for (const auto& [name, to] : c.links) {
      // A leading '@' marks an absolute link: the "@/" is skipped and the rest joined to the temp
      // folder; otherwise the text is stored as a relative link.
      const std::string where = to[0] == '@' ? (dir.path() / (to + 2)).string() : std::string(to);
      fs::create_symlink(where, dir / name);
    }
    ASSERT_EQ(replaceWrite(dir / "Tesi.folium", "new"), "") << c.what;
    for (const auto& [name, to] : c.links) EXPECT_TRUE(isLink(dir / name)) << c.what << ": " << name;
    EXPECT_EQ(slurp(dir / c.realFile), "new") << c.what;
    EXPECT_EQ(permissionBits(dir / c.realFile), c.realExists ? 0600u : 0644u) << c.what;
    EXPECT_FALSE(fs::exists(dir / "Tesi.tmp-folium")) << c.what << ": side file beside the link";
    EXPECT_FALSE(fs::exists(dir / "synced" / "Tesi.tmp-folium")) << c.what;
  }
}

// Two links pointing at each other fail with the ELOOP text, and the named link is left as it was.
TEST(ReplaceWrite, ALoopOfLinksIsAnError) {
  TempDir dir;
  std::filesystem::create_symlink("b.folium", dir / "a.folium");
  std::filesystem::create_symlink("a.folium", dir / "b.folium");
  EXPECT_EQ(replaceWrite(dir / "a.folium", "x"), "Too many levels of symbolic links (os error 40)");
  EXPECT_TRUE(isLink(dir / "a.folium"));
}

// Whatever sits at the side-file name (a symlink, a dangling symlink or a hard link), the write
// still succeeds. The target becomes a regular file with the new bytes, victim.txt keeps its
// content and its 0644 bits, and the dangling link's target is never created.
TEST(ReplaceWrite, SomethingPlantedAtTheSideFileNameIsNeverWrittenThrough) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> plant;
  };
  const Case cases[] = {
      {"link to another file", [](const TempDir& d) { fs::create_symlink(d / "victim.txt", d / "Tesi.tmp-folium"); }},
      {"link to a file not made yet",
       [](const TempDir& d) { fs::create_symlink(d / "created.txt", d / "Tesi.tmp-folium"); }},
      {"hard link to another file", [](const TempDir& d) { fs::create_hard_link(d / "victim.txt", d / "Tesi.tmp-folium"); }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    spit(dir / "victim.txt", "someone else's");
    ::chmod((dir / "victim.txt").c_str(), 0644);
    c.plant(dir);
    ASSERT_EQ(replaceWrite(dir / "Tesi.folium", "tesi"), "") << c.what;
    EXPECT_EQ(slurp(dir / "Tesi.folium"), "tesi") << c.what;
    EXPECT_FALSE(isLink(dir / "Tesi.folium")) << c.what;
    EXPECT_EQ(slurp(dir / "victim.txt"), "someone else's") << c.what;
    EXPECT_EQ(permissionBits(dir / "victim.txt"), 0644u) << c.what;
    EXPECT_FALSE(fs::exists(dir / "created.txt")) << c.what;
  }
}

}  // namespace
}  // namespace folium
