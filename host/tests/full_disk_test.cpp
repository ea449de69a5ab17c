#include "file_commands.h"
#include "os_error.h"
#include "replace_write.h"
#include "test_support.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>

namespace folium {
namespace {

namespace fs = std::filesystem;
using test::slurp;

// A small tmpfs over `dir` for the life of the object, so the disk really fills
// up; taken down again even when an assertion ends the test early.
class SmallDisk {
 public:
  SmallDisk(const fs::path& dir, const char* options) : dir_(dir) {
    // In a mount namespace of its own the tmpfs also goes away with a test
    // process killed before this destructor could run.
    if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options) != 0) error_ = osErrorText(errno);
  }
  ~SmallDisk() {
    if (!mounted()) return;
    // Something still open on it must not leave the mount behind.
    if (::umount(dir_.c_str()) != 0) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  fs::path dir_;
  std::string error_;
};

// Compares without handing a quarter-megabyte file to EXPECT_EQ, whose dump
// would bury the report.
::testing::AssertionResult holds(const fs::path& file, const std::string& expected) {
  const std::string actual = slurp(file);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << file << " holds " << actual.size() << " bytes starting "
                                       << actual.substr(0, 60) << ", expected " << expected.size()
                                       << " bytes starting " << expected.substr(0, 60);
}

std::string thesisText(const std::string& label, size_t size) {
  std::string text = "{\"format\":\"folium\",\"label\":\"" + label + "\",\"body\":\"";
  while (text.size() + 2 < size) text += "Capitolo primo: la ricerca sul campo. ";
  text.resize(size - 2);
  return text + "\"}";
}

TEST(FullDisk, WriteFailsWithTheSystemTextAndKeepsThePreviousFile) {
  test::TempDir dir;
  SmallDisk disk(dir.path(), "size=256k");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << disk.error();

  const fs::path appData = dir / "data";
  CommandTable table;
  registerFileCommands(table, appData);

  struct Case {
    const char* command;
    Json args;  // without `contents`
    fs::path file;
  };
  const Case cases[] = {
      {"write_text_file", {{"path", (dir / "Tesi.folium").string()}}, dir / "Tesi.folium"},
      {"settings_write", Json::object(), appData / "settings.json"},
      {"autosave_write", Json::object(), appData / "autosave.folium"},
  };
  const std::string tooBig = thesisText("too big", 1 << 20);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    auto write = [&](const std::string& contents) {
      Json args = c.args;
      args["contents"] = contents;
      return test::call(table, c.command, args);
    };

    const std::string previous = thesisText(std::string(c.command) + " previous", 4000);
    Outcome out = write(previous);
    ASSERT_TRUE(out.ok) << out.error;

    out = write(tooBig);
    ASSERT_FALSE(out.ok) << "a 1 MB write fitted on a 256 KB disk";
    EXPECT_NE(out.error.find("(os error 28)"), std::string::npos) << out.error;
    EXPECT_TRUE(holds(c.file, previous));

    // Deleting what the failed attempt left frees its space, as a user
    // clearing the disk would; a descriptor the failure left open would keep
    // that space taken and the next save would fail too.
    fs::remove(sideFileFor(c.file));
    const std::string next = thesisText(std::string(c.command) + " next", 6000);
    out = write(next);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_TRUE(holds(c.file, next));
  }
}

}  // namespace
}  // namespace folium
