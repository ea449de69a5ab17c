#include "file_ops.h"
#include "replace_write.h"
#include "test_support.h"
#include "thesis_versions.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace folium {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 200;
constexpr int kMaxDelayMs = 60;

// One life of crash_writer, from fork to SIGKILL.
class Writer {
 public:
  Writer(const fs::path& target, const fs::path& appData, uint64_t firstVersion, const std::string& mode) {
    // Everything the child needs is built before fork: after it, only
    // async-signal-safe calls are allowed.
    const std::string args[] = {FOLIUM_CRASH_WRITER, target.string(), appData.string(),
                                std::to_string(firstVersion), mode};
    char* argv[] = {const_cast<char*>(args[0].c_str()), const_cast<char*>(args[1].c_str()),
                    const_cast<char*>(args[2].c_str()), const_cast<char*>(args[3].c_str()),
                    const_cast<char*>(args[4].c_str()), nullptr};
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
      // The writer never stops on its own: it must not outlive a test that dies.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(127);
      ::dup2(fds[1], STDOUT_FILENO);
      ::execv(argv[0], argv);
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
    if (pid_ < 0) throw std::runtime_error("fork failed");
  }

  ~Writer() {
    if (pid_ > 0) killAndReap();
    ::close(out_);
  }

  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // False when the writer ended before reporting anything.
  bool waitForFirstReport() {
    while (output_.find('\n') == std::string::npos) {
      if (!readSome()) return false;
    }
    return true;
  }

  // The wait status; afterwards output() holds everything the writer printed.
  int killAndReap() {
    ::kill(pid_, SIGKILL);
    while (readSome()) {
    }
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

  const std::string& output() const { return output_; }

 private:
  bool readSome() {
    char buf[4096];
    ssize_t n;
    do {
      n = ::read(out_, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    output_.append(buf, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

// How many versions the writer finished, after checking it reported them one
// by one from `first` (each line is one pipe write, so a kill cannot split it).
std::optional<uint64_t> finishedVersions(const std::string& output, uint64_t first) {
  std::istringstream lines(output);
  std::string line;
  uint64_t count = 0;
  while (std::getline(lines, line)) {
    if (line != "wrote " + std::to_string(first + count)) {
      ADD_FAILURE() << "unexpected writer output: " << output;
      return {};
    }
    ++count;
  }
  if (!output.empty() && output.back() != '\n') {
    ADD_FAILURE() << "writer output cut mid-line: " << output;
    return {};
  }
  return count;
}

// Tells which version a file holds, after checking the file is the whole text
// of that version and nothing else. A problem is reported as a failure and
// answers nothing.
class VersionChecker {
 public:
  explicit VersionChecker(std::string (*textOf)(uint64_t)) : textOf_(textOf) {}

  std::optional<uint64_t> wholeVersionIn(const fs::path& file) {
    if (!fs::exists(file)) {
      ADD_FAILURE() << file << " is gone";
      return {};
    }
    std::string text;
    // test::slurp goes a character at a time: too slow for megabytes every round.
    if (int err = readWholeFile(file, text); err != 0) {
      ADD_FAILURE() << file << " cannot be read: " << std::strerror(err);
      return {};
    }
    // Parsing megabytes is most of a round's cost, and the thesis file and the
    // autosave mostly hold the same text: bytes already proven whole need no
    // second parse.
    for (const auto& [proven, version] : proven_) {
      if (text == proven) return version;
    }
    const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
      ADD_FAILURE() << file << " is not JSON (" << text.size() << " bytes, starting " << text.substr(0, 60) << ")";
      return {};
    }
    if (!doc.is_object() || !doc.contains("version") || !doc["version"].is_number_unsigned()) {
      ADD_FAILURE() << file << " has no version number";
      return {};
    }
    const uint64_t version = doc["version"].get<uint64_t>();
    const std::string expected = textOf_(version);
    // Never hand multi-megabyte strings to EXPECT_EQ: its diff would bury the report.
    if (text != expected) {
      size_t at = 0;
      while (at < text.size() && at < expected.size() && text[at] == expected[at]) ++at;
      ADD_FAILURE() << file << " claims version " << version << " but differs from its text at byte " << at
                    << " (" << text.size() << " bytes, expected " << expected.size() << ")";
      return {};
    }
    if (proven_.size() == 4) proven_.erase(proven_.begin());
    proven_.emplace_back(std::move(text), version);
    return version;
  }

 private:
  std::string (*textOf_)(uint64_t);
  std::vector<std::pair<std::string, uint64_t>> proven_;
};

uint64_t seedForThisRun() {
  if (const char* fixed = std::getenv("FOLIUM_CRASH_SEED")) return std::strtoull(fixed, nullptr, 10);
  std::random_device device;
  return (uint64_t{device()} << 32) | device();
}

// How the writer saves, and the text of each version it saves that way.
struct WriterMode {
  const char* name;
  std::string (*textOf)(uint64_t);
};

void PrintTo(const WriterMode& mode, std::ostream* os) { *os << mode.name; }

class CrashSafety : public ::testing::TestWithParam<WriterMode> {};

// Kills a writer that saves large thesis versions through the real command
// table, at random instants, round after round on the same files: the thesis
// file and the autosave must always be one whole version, and the newest or
// next-to-newest one the writer got to. The piece writer's saves mix chapters
// it has just staged with chapters read back from the file of its last save,
// and its first save after each restart learns from the host what is missing.
TEST_P(CrashSafety, KilledWriterLeavesAWholeVersion) {
  const uint64_t seed = seedForThisRun();
  SCOPED_TRACE("seed " + std::to_string(seed) + "; rerun with FOLIUM_CRASH_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> delayMs(0, kMaxDelayMs);

  test::TempDir dir;
  const fs::path thesis = dir / "Tesi.folium";
  const fs::path appData = dir / "data";
  const fs::path autosave = appData / "autosave.folium";

  uint64_t first = 0;
  std::optional<uint64_t> thesisHeld, autosaveHeld;
  bool sawInterruptedWrite = false;
  bool sawInterruptedLaterSave = false;
  VersionChecker checker(GetParam().textOf);

  for (int round = 0; round < kRounds; ++round) {
    const int delay = delayMs(random);
    SCOPED_TRACE("round " + std::to_string(round) + ", first version " + std::to_string(first) + ", killed " +
                 std::to_string(delay) + " ms after " + (round % 2 == 0 ? "its first save" : "its start"));
    int status;
    std::string output;
    {
      Writer writer(thesis, appData, first, GetParam().name);
      // The first round lets one version land, so every later kill hits while
      // an existing file is being replaced. Every other round also waits for
      // the writer's first save: on a slow or busy machine starting up and
      // saving once can take the whole delay range, and a kill in a later save
      // (the one that reads back or replaces what this life wrote) would then
      // be left to chance.
      if (round % 2 == 0) {
        ASSERT_TRUE(writer.waitForFirstReport()) << "the writer ended before its first version";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      status = writer.killAndReap();
      output = writer.output();
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself (wait status " << status << "); see its error above";

    const std::optional<uint64_t> finished = finishedVersions(output, first);
    ASSERT_TRUE(finished);
    const uint64_t n = *finished;

    // After n finished versions the files hold the last of them, or the next
    // one if the kill came after its rename but before the report.
    for (auto [file, held] : {std::pair{thesis, &thesisHeld}, std::pair{autosave, &autosaveHeld}}) {
      const std::optional<uint64_t> version = checker.wholeVersionIn(file);
      ASSERT_TRUE(version) << file;
      const uint64_t older = n > 0 ? first + n - 1 : held->value_or(first);
      EXPECT_TRUE(*version == older || *version == first + n)
          << file << " holds version " << *version << " but the writer finished " << n << " from " << first;
      *held = *version;
    }
    if (HasFailure()) return;

    // Only a write cut short leaves its side file behind. Once the writer has
    // saved in this life, a side file can only be from this life's next save:
    // for the piece writer, one that mixes staged and read-back chapters.
    if (fs::exists(sideFileFor(thesis)) || fs::exists(sideFileFor(autosave))) {
      sawInterruptedWrite = true;
      if (n > 0) sawInterruptedLaterSave = true;
    }
    first += n + 1;
  }
  EXPECT_TRUE(sawInterruptedWrite) << "no kill landed inside a write, so nothing above was put to the test";
  EXPECT_TRUE(sawInterruptedLaterSave) << "no kill landed inside a save after the writer's first";
}

INSTANTIATE_TEST_SUITE_P(Writers, CrashSafety,
                         ::testing::Values(WriterMode{"plain", test::thesisVersion},
                                           WriterMode{"pieces", test::pieceThesisVersion},
                                           WriterMode{"sealed", test::thesisVersion}),
                         [](const ::testing::TestParamInfo<WriterMode>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace folium
