/*
 * Runs the file commands against a temporary home to check the app's own folder. It covers what
 * reading before any write creates, and that the automatic copy, settings and dictionaries
 * round-trip. It checks that every file the app keeps is 0600 in a 0700 folder whatever the umask,
 * while the student's thesis file follows the umask, and how unreadable or blocked slots are
 * reported. The AppData fixture registers the commands with a fixed clock and runs each by name;
 * tests that need a clean slate per case build their own table and folder.
 */
#include "file_commands.h"

#include "file_ops.h"
#include "file_tickets.h"
#include "test_support.h"

#include <unistd.h>

#include <functional>
#include <optional>

namespace folium {
namespace {

namespace fs = std::filesystem;
using test::slurp;
using test::spit;

class AppData : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed millisecond clock names a set-aside settings file: 1718000000123 becomes the
    // suffix of settings.json.bad-1718000000123 below.
    registerFileCommands(table, data, [] { return int64_t{1718000000123}; });
  }
  Outcome run(const std::string& name, const Json& args = Json::object()) { return test::call(table, name, args); }

  test::TempDir dir;
  // Two levels below the temporary folder and not created by the fixture, so each test can check
  // which commands make it.
  const fs::path data = dir / "share" / "app.folium.desktop";
  CommandTable table;
};

TEST_F(AppData, SettingsReadBeforeAnyWriteCreatesNothing) {
  Outcome out = run("settings_read");
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.value, nullptr);
  // Nothing is made, not even the parent share folder, when there is nothing to read.
  EXPECT_FALSE(fs::exists(dir / "share"));
}

TEST_F(AppData, AutosaveReadBeforeAnyWriteCreatesTheFolder) {
  Outcome out = run("autosave_read");
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.value, nullptr);
  // Unlike settings_read, reading the automatic copy leaves the app folder in place even when it
  // finds nothing.
  EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(AppData, AutosaveAndSettingsRoundTrip) {
  ASSERT_TRUE(run("autosave_write", {{"contents", "{\"thesis\":1}"}}).ok);
  EXPECT_EQ(run("autosave_read").value, "{\"thesis\":1}");
  EXPECT_EQ(slurp(data / "autosave.folium"), "{\"thesis\":1}");

  ASSERT_TRUE(run("settings_write", {{"contents", "{\"theme\":\"dark\"}"}}).ok);
  EXPECT_EQ(run("settings_read").value, "{\"theme\":\"dark\"}");
}

TEST_F(AppData, AutosaveWritesTheThesisFileFromTheSameText) {
  const fs::path thesis = dir / "tesi.folium";
  ASSERT_TRUE(run("autosave_write", {{"contents", "{\"t\":2}"}, {"path", thesis.string()}}).ok);
  EXPECT_EQ(slurp(data / "autosave.folium"), "{\"t\":2}");
  EXPECT_EQ(slurp(thesis), "{\"t\":2}");
  // A thesis file that cannot be written fails the call, after the automatic copy is safe.
  Outcome out = run("autosave_write", {{"contents", "{\"t\":3}"}, {"path", (dir / "missing" / "x.folium").string()}});
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(slurp(data / "autosave.folium"), "{\"t\":3}");
  // A path with an embedded NUL byte is refused rather than cut short.
  EXPECT_FALSE(run("autosave_write", {{"contents", "{}"}, {"path", std::string("a\0b", 3)}}).ok);
}

TEST_F(AppData, SettingsFileIsOwnerOnlyWhateverTheUmask) {
  // With umask 0 a plain create would give 0666; the file is 0600 anyway, and a later write
  // narrows a file widened by hand.
  test::ScopedUmask umask(0);
  ASSERT_TRUE(run("settings_write", {{"contents", "{}"}}).ok);
  EXPECT_EQ(test::permissionBits(data / "settings.json"), 0600u);
  ::chmod((data / "settings.json").c_str(), 0666);
  ASSERT_TRUE(run("settings_write", {{"contents", "{\"a\":1}"}}).ok);
  EXPECT_EQ(test::permissionBits(data / "settings.json"), 0600u);
}

TEST_F(AppData, UnreadableAppFilesReportErrors) {
  fs::create_directories(data);
  spit(data / "autosave.folium", "\xfe\xff");
  // A file that is not UTF-8 gets the page's Italian message; an OS failure comes back as the
  // system's text and error number.
  EXPECT_EQ(run("autosave_read").error, "il file non contiene testo UTF-8 valido");
  fs::create_directory(data / "settings.json");
  EXPECT_EQ(run("settings_read").error, "Is a directory (os error 21)");
}

TEST_F(AppData, TheAutomaticCopyIsNullWhenItsSlotCannotBeRead) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& slot)> make;
    bool rootReadsIt;
  };
  // Each case leaves a slot that cannot be read as a file in a different way; every one must read
  // as no copy, succeed, and log nothing of the contents.
  const Case cases[] = {
      {"a folder of that name", [](const fs::path& slot) { fs::create_directory(slot); }, false},
      {"a FIFO", [](const fs::path& slot) { ::mkfifo(slot.c_str(), 0600); }, false},
      {"a link that leads nowhere", [](const fs::path& slot) { fs::create_symlink("gone.folium", slot); }, false},
      {"a loop of links", [](const fs::path& slot) { fs::create_symlink(slot.filename(), slot); }, false},
      {"no read permission",
       [](const fs::path& slot) {
         spit(slot, "{\"t\":1}");
         ::chmod(slot.c_str(), 0);
       },
       true},
  };
  for (const Case& c : cases) {
    test::TempDir home;
    CommandTable own;
    registerFileCommands(own, home / "app");
    fs::create_directories(home / "app");
    c.make(home / "app" / "autosave.folium");
    // Root reads a file whatever its permission bits, so that case proves nothing there.
    if (c.rootReadsIt && test::runningAsRoot()) continue;
    testing::internal::CaptureStderr();
    Outcome out = test::call(own, "autosave_read");
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(out.ok) << c.what << ": " << out.error;
    EXPECT_EQ(out.value, nullptr) << c.what;
    EXPECT_EQ(logged.find("{"), std::string::npos) << "no thesis text in the log: " << logged;
  }
}

TEST_F(AppData, TheAppsFilesAreOwnerOnlyWhateverTheUmask) {
  // Under umask 022 plain creates would give 0644 files and 0755 folders; every app file must come
  // out 0600 and the folder 0700.
  test::ScopedUmask umask(022);
  // A folder left open by an older version is closed by the first write.
  fs::create_directories(data);
  ::chmod(data.c_str(), 0755);
  struct Case {
    const char* command;
    Json args;
    fs::path file;
  };
  const Case cases[] = {
      {"autosave_write", {{"contents", "{}"}}, data / "autosave.folium"},
      {"autosave_write", {{"contents", "{}"}, {"path", (dir / "Tesi.folium").string()}}, data / "autosave.folium"},
      {"settings_write", {{"contents", "{}"}}, data / "settings.json"},
      {"dict_write", {{"id", "it"}, {"contents", "[]"}}, data / "dictionaries" / "it.json"},
      {"thesis_write", {{"parts", Json::array({"{}"})}, {"autosave", true}}, data / "autosave.folium"},
  };
  for (const Case& c : cases) {
    // A copy made by an older version, open to everyone, is closed by the next write.
    if (fs::exists(c.file)) ::chmod(c.file.c_str(), 0644);
    Outcome out = run(c.command, c.args);
    ASSERT_TRUE(out.ok) << c.command << ": " << out.error;
    EXPECT_EQ(test::permissionBits(c.file), 0600u) << c.command;
    EXPECT_EQ(test::permissionBits(data), 0700u) << c.command;
  }
  EXPECT_EQ(test::permissionBits(data / "dictionaries"), 0700u);
  // The thesis file itself is the student's: the umask decides.
  EXPECT_EQ(test::permissionBits(dir / "Tesi.folium"), 0644u);
}

TEST(AppDataFolder, IsMadePrivateAndExistingOnesAreTightened) {
  namespace fs = std::filesystem;
  test::ScopedUmask umask(022);
  struct Case {
    const char* what;
    std::optional<mode_t> existing;
    mode_t afterMake;
    mode_t afterTighten;  // tightenFolder alone, on the folder as it was
  };
  // makePrivateDir always ends at 0700, while tightenFolder only narrows an existing folder: 0755
  // becomes 0700, owner-only 0500 stays 0500, and a missing folder stays missing, leaving
  // afterTighten unused.
  const Case cases[] = {
      {"new folder", std::nullopt, 0700, 0},
      {"open folder", 0755, 0700, 0700},
      {"group-writable folder", 0775, 0700, 0700},
      {"already private", 0700, 0700, 0700},
      {"owner read-only folder", 0500, 0700, 0500},
  };
  for (const Case& c : cases) {
    test::TempDir home;
    const fs::path made = home / "share" / "made";
    const fs::path tightened = home / "share" / "tightened";
    if (c.existing) {
      fs::create_directories(made);
      fs::create_directories(tightened);
      ::chmod(made.c_str(), *c.existing);
      ::chmod(tightened.c_str(), *c.existing);
    }
    EXPECT_EQ(makePrivateDir(made), "") << c.what;
    EXPECT_EQ(test::permissionBits(made), c.afterMake) << c.what;
    EXPECT_EQ(test::permissionBits(home / "share"), 0755u) << c.what << ": parents keep the default";
    tightenFolder(tightened);
    EXPECT_EQ(fs::exists(tightened), c.existing.has_value()) << c.what << ": a missing folder is not made";
    if (c.existing) {
      EXPECT_EQ(test::permissionBits(tightened), c.afterTighten) << c.what;
    }
  }
  // Something other than a folder is left alone.
  test::TempDir home;
  spit(home / "file", "x");
  ::chmod((home / "file").c_str(), 0644);
  tightenFolder(home / "file");
  EXPECT_EQ(test::permissionBits(home / "file"), 0644u);
  // makePrivateDir answers with an error text, empty on success, rather than throwing.
  EXPECT_EQ(makePrivateDir(home / "file"), "Not a directory (os error 20)");
}

TEST_F(AppData, AppFolderBlockedByAFile) {
  fs::create_directories(dir / "share");
  // The app folder's path is taken by a file, so reads and writes beneath it fail instead of
  // replacing it.
  spit(data, "not a folder");
  for (const char* command : {"autosave_read", "dict_read"}) {
    Json args = command == std::string("dict_read") ? Json{{"id", "it"}} : Json::object();
    EXPECT_FALSE(run(command, args).ok) << command;
  }
  EXPECT_FALSE(run("settings_write", {{"contents", "{}"}}).ok);
}

TEST_F(AppData, SettingsSetAsideKeepsTheBrokenFile) {
  // With no settings file there is nothing to set aside and the answer is null.
  EXPECT_EQ(run("settings_set_aside").value, nullptr);

  fs::create_directories(data);
  spit(data / "settings.json", "{broken");
  Outcome out = run("settings_set_aside");
  ASSERT_TRUE(out.ok) << out.error;
  // The kept copy is the file's name plus ".bad-" and the fixture's clock.
  const fs::path kept = data / "settings.json.bad-1718000000123";
  EXPECT_EQ(out.value, kept.string());
  EXPECT_EQ(slurp(kept), "{broken");
  EXPECT_FALSE(fs::exists(data / "settings.json"));
  EXPECT_EQ(run("settings_read").value, nullptr);
}

TEST_F(AppData, DictionaryIdentifiers) {
  // Per these cases, ids of 1 to 64 ASCII letters, digits, '-' or '_' pass; 65 characters, dots,
  // slashes, spaces, backslashes and non-ASCII letters are refused by every dictionary command.
  const std::pair<std::string, bool> cases[] = {
      {"it-IT_custom", true},   {"a", true},         {std::string(64, 'x'), true},
      {std::string(65, 'x'), false}, {"", false},   {"it.IT", false},
      {"../settings", false},   {"a/b", false},      {"a b", false},
      {"città", false},         {"a\\b", false},
  };
  for (const auto& [id, valid] : cases) {
    EXPECT_EQ(isValidDictionaryId(id), valid) << id;
    if (!valid) {
      for (const char* command : {"dict_read", "dict_ticket", "dict_write", "dict_delete"}) {
        Outcome out = run(command, {{"id", id}, {"contents", "[]"}});
        EXPECT_EQ(out.error, "identificativo non valido") << command << " " << id;
      }
    }
  }
  EXPECT_FALSE(fs::exists(dir / "share")) << "a refused identifier touches nothing";
}

TEST_F(AppData, DictionaryLifecycle) {
  EXPECT_EQ(run("dict_read", {{"id", "it-IT_custom"}}).value, nullptr);
  EXPECT_TRUE(fs::is_directory(data / "dictionaries"));

  // No stored file, no ticket: the answer is null rather than an error.
  EXPECT_EQ(run("dict_ticket", {{"id", "it-IT_custom"}}).value, nullptr) << "no ticket for a dictionary not stored";
  ASSERT_TRUE(run("dict_write", {{"id", "it-IT_custom"}, {"contents", "[\"tesina\"]"}}).ok);
  EXPECT_EQ(slurp(data / "dictionaries" / "it-IT_custom.json"), "[\"tesina\"]");
  EXPECT_EQ(run("dict_read", {{"id", "it-IT_custom"}}).value, "[\"tesina\"]");
  // The same text through a ticket, as the dictionary worker fetches it.
  const Json ticket = run("dict_ticket", {{"id", "it-IT_custom"}}).value;
  // The size is the byte length of ["tesina"]: two brackets, two quotes and six letters make 10.
  EXPECT_EQ(ticket["size"], 10);
  // Taking the ticket from the shared registry yields an open descriptor on the stored file, read
  // here directly and closed by the test.
  std::optional<int> fd = fileTickets().take(ticket["ticket"].get<std::string>());
  ASSERT_TRUE(fd.has_value());
  char text[32] = {};
  EXPECT_EQ(::read(*fd, text, sizeof text), 10);
  ::close(*fd);
  EXPECT_EQ(std::string(text), "[\"tesina\"]");

  EXPECT_TRUE(run("dict_delete", {{"id", "it-IT_custom"}}).ok);
  EXPECT_EQ(run("dict_read", {{"id", "it-IT_custom"}}).value, nullptr);
  Outcome again = run("dict_delete", {{"id", "it-IT_custom"}});
  EXPECT_TRUE(again.ok) << "deleting a missing dictionary is not an error: " << again.error;
}

}  // namespace
}  // namespace folium
