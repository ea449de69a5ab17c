/*
 * Drives the file commands by name with JSON arguments through a CommandTable, as a page message
 * would, and checks their answers, their error texts and the files left on disk. Each FileCommands
 * test registers the commands into a fresh table over its own temporary folder, and run() goes
 * through test::call, so each check takes the same dispatch path. A few tests go below the table:
 * FileTickets and readWholeFile are called directly with chosen clocks and limits. The ordering
 * test uses dispatchAll to issue many requests at once and then checks the order in which the
 * answers arrived.
 */
#include "file_commands.h"

#include "base64.h"
#include "file_ops.h"
#include "file_tickets.h"
#include "test_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace folium {
namespace {

namespace fs = std::filesystem;
using test::slurp;
using test::spit;

// Each test gets a fresh temporary folder and command table; the commands are given dir/"data" as
// their app-data folder, which only matters to commands that write there.
class FileCommands : public ::testing::Test {
 protected:
  // Registration happens in SetUp, after dir and table are built, so the data folder path comes
  // from this test's own temporary folder.
  void SetUp() override { registerFileCommands(table, dir / "data"); }
  Outcome run(const std::string& name, const Json& args) { return test::call(table, name, args); }
  // Builds an absolute path string inside the temporary folder, the form in which the commands
  // receive paths.
  std::string p(const char* name) const { return (dir / name).string(); }

  test::TempDir dir;
  CommandTable table;
};

// Text goes in as a JSON string and must come back byte for byte, multi-byte UTF-8 included;
// binary goes in and out as base64.
TEST_F(FileCommands, TextAndBinaryRoundTrip) {
  const std::string text = "Capitolo 1 — «citazione» ✓\n";
  ASSERT_TRUE(run("write_text_file", {{"path", p("a.md")}, {"contents", text}}).ok);
  Outcome read = run("read_text_file", {{"path", p("a.md")}});
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value, text);

  // The explicit length of 10 keeps the embedded NUL and the 0xff after it, which a text path
  // could not carry.
  const std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
  Outcome wrote = run("write_binary_file", {{"path", p("img.png")}, {"base64", base64Encode(bytes)}});
  ASSERT_TRUE(wrote.ok) << wrote.error;
  // A successful write answers null rather than a value.
  EXPECT_EQ(wrote.value, nullptr);
  EXPECT_EQ(slurp(dir / "img.png"), bytes);
  EXPECT_EQ(run("read_binary_file", {{"path", p("img.png")}}).value, base64Encode(bytes));
}

// Each input is invalid UTF-8 in a different way: a lone 0xff, a sequence cut short at the end, an
// encoded surrogate and an overlong encoding. All four must be refused with the same message
// rather than read lossily.
TEST_F(FileCommands, ReadTextRefusesBytesThatAreNotUtf8) {
  for (const std::string bytes : {"\xff", "ab\xc3", "\xed\xa0\x80", "\xc0\xaf"}) {
    spit(dir / "bad.txt", bytes);
    Outcome out = run("read_text_file", {{"path", p("bad.txt")}});
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.error, "il file non contiene testo UTF-8 valido");
  }
}

// Operating-system failures come back as the system's error text followed by "(os error N)" with
// the errno number, for each command checked here.
TEST_F(FileCommands, ReadErrorsCarryTheSystemText) {
  fs::create_directory(dir / "folder");
  const std::pair<const char*, const char*> cases[] = {
      {"read_text_file", "No such file or directory (os error 2)"},
      {"read_binary_file", "No such file or directory (os error 2)"},
      {"file_size", "No such file or directory (os error 2)"},
  };
  for (const auto& [command, error] : cases) EXPECT_EQ(run(command, {{"path", p("nope")}}).error, error);
  EXPECT_EQ(run("file_ticket", {{"path", p("nope")}}).error, "No such file or directory (os error 2)");
  EXPECT_EQ(run("read_text_file", {{"path", p("folder")}}).error, "Is a directory (os error 21)");
  // A FIFO would block the reader forever.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Both the binary reader and the ticket command refuse the FIFO with EINVAL (22) instead of
  // opening it.
  EXPECT_EQ(run("read_binary_file", {{"path", p("fifo")}}).error, "Invalid argument (os error 22)");
  EXPECT_EQ(run("file_ticket", {{"path", p("fifo")}}).error, "Invalid argument (os error 22)");
}

// file_ticket answers the file's size and a 32-character ticket name; fileTickets().take hands
// back an open descriptor for that name, so the reader gets the file without a path.
TEST_F(FileCommands, ATicketOpensTheFileOnceForTheWebView) {
  const std::string bytes("%PDF-1.7\n\0\xff", 11);
  spit(dir / "a.pdf", bytes);
  Outcome out = run("file_ticket", {{"path", p("a.pdf")}});
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.value.at("size"), 11);
  const std::string name = out.value.at("ticket");
  EXPECT_EQ(name.size(), 32u);
  // take() gives the descriptor to the caller, which then owns it and must close it.
  std::optional<int> fd = fileTickets().take(name);
  ASSERT_TRUE(fd.has_value());
  // The buffer is larger than the 11-byte file, so one read of up to 32 bytes gets all of it, and
  // the resize trims the buffer to the count actually read.
  std::string read(32, '\0');
  read.resize(static_cast<size_t>(::read(*fd, read.data(), read.size())));
  ::close(*fd);
  EXPECT_EQ(read, bytes);
  // Single use, and a name never given opens nothing.
  EXPECT_FALSE(fileTickets().take(name).has_value());
  // A well-formed 32-character name that was never issued also gets nothing.
  EXPECT_FALSE(fileTickets().take("0123456789abcdef0123456789abcdef").has_value());
}

// Uses its own FileTickets with explicit times instead of waiting on the clock, so expiry is
// tested at once.
TEST(FileTicketsTest, TicketsNeverFetchedAreClosedOnceStale) {
  FileTickets tickets;
  const auto start = FileTickets::Clock::now();
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string stale = tickets.add(fds[0], start);
  // Added exactly kLifetime after the first ticket, so at the take time below it is one second old
  // and still valid, while the first is kLifetime plus one second old.
  const std::string fresh = tickets.add(fds[1], start + FileTickets::kLifetime);
  EXPECT_EQ(tickets.size(), 2u);
  // The stale ticket is not handed out once it is older than kLifetime.
  EXPECT_FALSE(tickets.take(stale, start + FileTickets::kLifetime + std::chrono::seconds(1)).has_value());
  // The stale one's descriptor was closed, not leaked.
  EXPECT_EQ(::fcntl(fds[0], F_GETFD), -1);
  std::optional<int> kept = tickets.take(fresh, start + FileTickets::kLifetime + std::chrono::seconds(1));
  ASSERT_TRUE(kept.has_value());
  ::close(*kept);
}

// Text reads and tickets share the 512 MB limit, while binary reads stop at 256 MB; the 1 << 40
// case (1 TiB) shows that a size far past the limit is refused the same way.
TEST_F(FileCommands, FilesOverTheReadLimitAreRefusedBeforeTheyAreRead) {
  const struct {
    const char* command;
    std::uint64_t size;
    const char* error;
  } cases[] = {
      {"read_text_file", kReadTextLimit + 1, "il file è troppo grande: più di 512 MB"},
      {"read_binary_file", kReadBinaryLimit + 1, "il file è troppo grande: più di 256 MB"},
      {"read_text_file", std::uint64_t{1} << 40, "il file è troppo grande: più di 512 MB"},
      {"file_ticket", kReadTextLimit + 1, "il file è troppo grande: più di 512 MB"},
  };
  for (const auto& c : cases) {
    // Sparse: no disk space taken, and the command must not read it to know.
    spit(dir / "big", "");
    // truncate grows the empty file, which spit recreates each round, to exactly c.size bytes.
    ASSERT_EQ(::truncate((dir / "big").c_str(), static_cast<off_t>(c.size)), 0);
    EXPECT_EQ(run(c.command, {{"path", p("big")}}).error, c.error) << c.command << " " << c.size;
  }
}

// readWholeFile returns 0 or an errno value. A file of exactly the limit passes and one byte over
// gives EFBIG; on failure out is left empty instead of holding its earlier text.
TEST(ReadWholeFile, StopsAtTheLimit) {
  test::TempDir dir;
  const struct {
    size_t size;
    std::uint64_t limit;
    int err;
  } cases[] = {
      {0, 0, 0}, {9, 10, 0}, {10, 10, 0}, {11, 10, EFBIG}, {1 << 17, (1 << 17) - 1, EFBIG}, {1 << 17, 1 << 17, 0},
  };
  // The 1 << 17 cases (131072 bytes) repeat the one-under and exactly-at checks on a larger file;
  // the 0/0 case shows an empty file fits a zero limit.
  for (const auto& c : cases) {
    spit(dir / "f", std::string(c.size, 'a'));
    // Preloaded so the check shows that out is replaced, not appended to, on success and emptied
    // on failure.
    std::string out = "previous";
    EXPECT_EQ(readWholeFile(dir / "f", out, c.limit), c.err) << c.size << " " << c.limit;
    EXPECT_EQ(out.size(), c.err == 0 ? c.size : 0u) << c.size << " " << c.limit;
  }
}

// A leftover side file, named after the target with ".tmp-folium" in place of its extension, must
// not block or spoil the next write: the target ends up holding exactly the new text and no side
// file remains.
TEST_F(FileCommands, WriteOverAStaleSideFile) {
  // Longer than "# Titolo", so reusing this side file without truncating it would leave its tail
  // in the result.
  spit(dir / "out.tmp-folium", "half-written by an earlier failure, and long");
  ASSERT_TRUE(run("write_text_file", {{"path", p("out.md")}, {"contents", "# Titolo"}}).ok);
  EXPECT_EQ(slurp(dir / "out.md"), "# Titolo");
  EXPECT_FALSE(fs::exists(dir / "out.tmp-folium"));
}

// write_text_file creates no folders: a missing parent fails with ENOENT and leaves nothing
// behind, so make_dirs must come first. make_dirs on an existing folder also succeeds, so it can
// be called before every write.
TEST_F(FileCommands, WriteIntoMissingFolderNeedsMakeDirsFirst) {
  const std::string target = (dir / "export" / "web" / "index.html").string();
  Outcome failed = run("write_text_file", {{"path", target}, {"contents", "<p>"}});
  EXPECT_EQ(failed.error, "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(dir / "export"));

  ASSERT_TRUE(run("make_dirs", {{"path", p("export/web")}}).ok);
  ASSERT_TRUE(run("make_dirs", {{"path", p("export/web")}}).ok) << "an existing folder is fine";
  EXPECT_TRUE(run("write_text_file", {{"path", target}, {"contents", "<p>"}}).ok);
}

// make_dirs fails when the path itself is a regular file, and with ENOTDIR when a file sits where
// a parent folder should be.
TEST_F(FileCommands, MakeDirsRefusesAFileInTheWay) {
  spit(dir / "file", "x");
  EXPECT_FALSE(run("make_dirs", {{"path", p("file")}}).ok);
  Outcome below = run("make_dirs", {{"path", p("file/sub")}});
  EXPECT_EQ(below.error, "Not a directory (os error 20)");
}

// Bad base64 is caught before the disk is touched, so neither the target nor its side file exists
// afterwards; the error is the decoder's own text, naming the symbol by its code (33 is '!') and
// its offset.
TEST_F(FileCommands, WriteBinaryWithBadBase64WritesNothing) {
  Outcome out = run("write_binary_file", {{"path", p("x.bin")}, {"base64", "QUJD!"}});
  EXPECT_EQ(out.error, "Invalid symbol 33, offset 4.");
  EXPECT_FALSE(fs::exists(dir / "x.bin"));
  EXPECT_FALSE(fs::exists(dir / "x.tmp-folium"));
}

TEST_F(FileCommands, WriteFilesInDirCleansNamesAndAnswersPaths) {
  Json files = Json::array({Json::array({"a/b:c?.pdf", base64Encode("pdf")}),
                            Json::array({"x\\y*z\"<>|.txt", base64Encode("txt")}),
                            Json::array({"Tesi è finita.docx", base64Encode("docx")})});
  Outcome out = run("write_files_in_dir", {{"dir", dir.path().string()}, {"files", files}});
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.value, Json::array({p("a-b-c-.pdf"), p("x-y-z----.txt"), p("Tesi è finita.docx")}));
  EXPECT_EQ(slurp(dir / "a-b-c-.pdf"), "pdf");
  EXPECT_EQ(slurp(dir / "Tesi è finita.docx"), "docx");
}

// Files are written one at a time in list order, and the command stops at the first bad entry:
// one.pdf stays, while the bad two.pdf and the later three.pdf are never written. The error text
// is the decoder's, and 64 is '@'.
TEST_F(FileCommands, WriteFilesInDirStopsAtTheFirstFailureKeepingEarlierFiles) {
  Json files = Json::array({Json::array({"one.pdf", base64Encode("1")}), Json::array({"two.pdf", "@@@@"}),
                            Json::array({"three.pdf", base64Encode("3")})});
  Outcome out = run("write_files_in_dir", {{"dir", dir.path().string()}, {"files", files}});
  EXPECT_EQ(out.error, "Invalid symbol 64, offset 0.");
  EXPECT_EQ(slurp(dir / "one.pdf"), "1");
  EXPECT_FALSE(fs::exists(dir / "two.pdf"));
  EXPECT_FALSE(fs::exists(dir / "three.pdf"));

  // A missing target folder is reported with ENOENT.
  Outcome missing = run("write_files_in_dir", {{"dir", p("nope")}, {"files", files}});
  EXPECT_EQ(missing.error, "No such file or directory (os error 2)");
}

// Every pair's shape is checked before any file is written, so a good first pair is not written
// when a later one is malformed. A bare string, a pair of one or three items, a non-string name
// and a null payload all get the same argument error.
TEST_F(FileCommands, WriteFilesInDirRefusesMalformedPairsBeforeWriting) {
  const Json good = Json::array({"ok.txt", base64Encode("ok")});
  for (const Json& bad : {Json("ok.txt"), Json::array({"a.txt"}), Json::array({"a.txt", "QQ==", "x"}),
                          Json::array({1, "QQ=="}), Json::array({"a.txt", nullptr})}) {
    Outcome out = run("write_files_in_dir", {{"dir", dir.path().string()}, {"files", Json::array({good, bad})}});
    EXPECT_EQ(out.error, "command write_files_in_dir: argument `files` must be an array of [name, base64] pairs")
        << bad;
  }
  EXPECT_FALSE(fs::exists(dir / "ok.txt"));
  // A name that is empty or names the folder itself or its parent is refused.
  for (const char* name : {"", ".", ".."}) {
    Outcome out = run("write_files_in_dir", {{"dir", dir.path().string()}, {"files", Json::array({Json::array({name, ""})})}});
    EXPECT_FALSE(out.ok) << name;
  }
}

// copy_file creates the target's missing parent folders and gives the copy the source's permission
// bits; a 300003-byte source with a distinct ending shows the copy is not cut short.
TEST_F(FileCommands, CopyFileMakesParentsAndKeepsPermissionBits) {
  spit(dir / "src.png", std::string(300000, 'x') + "end");
  ::chmod((dir / "src.png").c_str(), 0640);
  Outcome out = run("copy_file", {{"from", p("src.png")}, {"to", p("a/b/c/dst.png")}});
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(slurp(dir / "a/b/c/dst.png"), slurp(dir / "src.png"));
  EXPECT_EQ(test::permissionBits(dir / "a/b/c/dst.png"), 0640u);

  // An existing, longer target is truncated.
  spit(dir / "short", "ab");
  ASSERT_TRUE(run("copy_file", {{"from", p("short")}, {"to", p("a/b/c/dst.png")}}).ok);
  EXPECT_EQ(slurp(dir / "a/b/c/dst.png"), "ab");

  // Source and target are the same file, and the test expects its two bytes to still be there
  // afterwards.
  ASSERT_TRUE(run("copy_file", {{"from", p("short")}, {"to", p("short")}}).ok);
  EXPECT_EQ(slurp(dir / "short"), "ab") << "copying a file onto itself must not empty it";
}

// A folder as source gives EISDIR, a FIFO the command's own message, a missing source ENOENT and a
// file in the target's path ENOTDIR; none of them leaves a target or new folders behind.
TEST_F(FileCommands, CopyFileFailures) {
  fs::create_directory(dir / "folder");
  spit(dir / "file", "x");
  EXPECT_EQ(run("copy_file", {{"from", p("folder")}, {"to", p("new/out")}}).error, "Is a directory (os error 21)");
  EXPECT_FALSE(fs::exists(dir / "new")) << "a refused copy creates no folders";
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(run("copy_file", {{"from", p("fifo")}, {"to", p("out")}}).error, "il file di origine non è un file regolare");
  EXPECT_EQ(run("copy_file", {{"from", p("missing")}, {"to", p("out")}}).error,
            "No such file or directory (os error 2)");
  EXPECT_EQ(run("copy_file", {{"from", p("file")}, {"to", p("file/sub/out")}}).error,
            "Not a directory (os error 20)");
  EXPECT_FALSE(fs::exists(dir / "out"));
}

// paths_exist answers one boolean per entry, true only for a regular file, and it follows
// symlinks. A link to a file counts; a folder, a missing path, a dangling link and non-string
// entries do not. An empty list gives an empty list.
TEST_F(FileCommands, PathsExistOnlyForRegularFiles) {
  spit(dir / "file", "x");
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "file", dir / "link");
  fs::create_symlink(dir / "gone", dir / "dangling");
  Json paths = Json::array({p("file"), p("folder"), p("missing"), p("link"), p("dangling"), 7, nullptr});
  Outcome out = run("paths_exist", {{"paths", paths}});
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.value, Json::array({true, false, false, true, false, false, false}));
  EXPECT_EQ(run("paths_exist", {{"paths", Json::array()}}).value, Json::array());
}

// The size is the link target's, 12345 here, not the link's own.
TEST_F(FileCommands, FileSizeFollowsLinks) {
  spit(dir / "file", std::string(12345, 'a'));
  fs::create_symlink(dir / "file", dir / "link");
  EXPECT_EQ(run("file_size", {{"path", p("link")}}).value, 12345);
}

// The page may hand over the next save before the last one has answered.
TEST_F(FileCommands, WritesOfOneFileLandInRequestOrder) {
  // Thirty writes to one path, plus one read queued after write 14, are dispatched at once; the
  // answers must come back in request order.
  const std::string target = p("tesi.folium");
  // version(14) is two million 'o' characters followed by "14"; version(29) is ten 'd' characters
  // followed by "29".
  auto version = [](size_t i) {
    // Large and small in turn: a later small write would overtake an earlier
    // large one on parallel workers.
    return std::string(i % 2 == 0 ? 2'000'000 : 10, static_cast<char>('a' + i % 26)) + std::to_string(i);
  };
  std::vector<std::pair<std::string, Json>> requests;
  for (size_t i = 0; i < 30; ++i) {
    requests.push_back({"write_text_file", {{"path", target}, {"contents", version(i)}}});
    // The read is pushed right after write 14, so it is request 15, which is why answers[15] is
    // compared with version(14).
    if (i == 14) requests.push_back({"read_text_file", {{"path", target}}});
  }
  const std::vector<test::Answered> answers = test::dispatchAll(table, requests);
  ASSERT_EQ(answers.size(), requests.size());
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].request, i) << "answers out of request order";
    EXPECT_TRUE(answers[i].outcome.ok) << answers[i].outcome.error;
  }
  // EXPECT_TRUE over == keeps a two-million-character string out of the failure message.
  EXPECT_TRUE(answers[15].outcome.value == version(14)) << "a read sees the writes requested before it";
  EXPECT_TRUE(slurp(dir / "tesi.folium") == version(29)) << "the last write requested is the one on disk";
}

// A path with an embedded NUL is refused with a message naming NUL, instead of being cut at the
// NUL and reading file a.
TEST_F(FileCommands, PathsWithNulBytesAreRefused) {
  spit(dir / "a", "secret");
  Outcome out = run("read_text_file", {{"path", p("a") + std::string("\0.txt", 5)}});
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.error.find("NUL"), std::string::npos) << out.error;
}

}  // namespace
}  // namespace folium
