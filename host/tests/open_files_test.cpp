/*
 * Tests two pieces. OpenFiles is a queue of paths: append adds them and take drains them, also
 * when the appends come from another thread. thesisFilesIn filters arguments down to existing
 * .folium files, resolving relative ones against a given folder.
 */
#include "open_files.h"

#include "test_support.h"

#include <thread>

namespace folium {
namespace {

namespace fs = std::filesystem;
using test::spit;

// take returns every appended path in order, duplicates included, and leaves the queue empty, so
// the next take returns nothing.
TEST(OpenFiles, TakeHandsOverEverythingOnce) {
  OpenFiles files;
  files.append({"/a.folium", "/b.folium"});
  files.append({"/a.folium"});
  EXPECT_EQ(files.take(), (std::vector<std::string>{"/a.folium", "/b.folium", "/a.folium"}));
  EXPECT_TRUE(files.take().empty());
}

// A writer appends 2000 one-path batches while this thread drains 200 times. A final take after
// join collects the remainder, and the exact count and order show none were lost or reordered.
TEST(OpenFiles, AppendsFromOtherThreadsAreNotLost) {
  OpenFiles files;
  std::vector<std::string> taken;
  std::thread writer([&files] {
    for (int i = 0; i < 2000; ++i) files.append({std::to_string(i)});
  });
  for (int i = 0; i < 200; ++i) {
    for (auto& path : files.take()) taken.push_back(std::move(path));
  }
  writer.join();
  for (auto& path : files.take()) taken.push_back(std::move(path));
  ASSERT_EQ(taken.size(), 2000u);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(taken[i], std::to_string(i));
}

// The extension matches in any letter case and must name an existing regular file. A symlink to
// one is kept under its own link path, while a directory, a missing file, .bak, notes.txt, a name
// that is not valid UTF-8, and flags are dropped. Results keep argument order.
TEST(ThesisFilesIn, KeepsOnlyExistingThesisFiles) {
  test::TempDir dir;
  spit(dir / "tesi.folium", "{}");
  spit(dir / "BOZZA.FOLIUM", "{}");
  spit(dir / "notes.txt", "");
  spit(dir / "tesi.folium.bak", "");
  fs::create_directory(dir / "x.folium");
  fs::create_symlink(dir / "tesi.folium", dir / "link.folium");
  const std::string invalidUtf8 = (dir / "bad\xff.folium").string();
  spit(invalidUtf8, "{}");
  auto p = [&dir](const char* name) { return (dir / name).string(); };

  std::vector<std::string> args{"--automation", p("BOZZA.FOLIUM"), p("notes.txt"), p("x.folium"),
                                p("missing.folium"), invalidUtf8, p("tesi.folium.bak"), p("link.folium"),
                                p("tesi.folium")};
  EXPECT_EQ(thesisFilesIn(args, "/"),
            (std::vector<std::string>{p("BOZZA.FOLIUM"), p("link.folium"), p("tesi.folium")}));
}

// Relative arguments join the given folder, not the process's working directory, and "./" yields
// the same string. A name absent from that folder itself gives nothing.
TEST(ThesisFilesIn, RelativePathsResolveAgainstTheGivenFolder) {
  test::TempDir dir;
  fs::create_directory(dir / "capitoli");
  spit(dir / "capitoli" / "tesi.folium", "{}");
  const std::string expected = (dir / "capitoli" / "tesi.folium").string();

  // The process's own folder is elsewhere, as for a second start's forwarded arguments.
  EXPECT_EQ(thesisFilesIn({"capitoli/tesi.folium", "./capitoli/tesi.folium"}, dir.path()),
            (std::vector<std::string>{expected, expected}));
  EXPECT_EQ(thesisFilesIn({"tesi.folium"}, dir / "capitoli"), std::vector<std::string>{expected});
  EXPECT_TRUE(thesisFilesIn({"tesi.folium"}, dir.path()).empty());
}

}  // namespace
}  // namespace folium
