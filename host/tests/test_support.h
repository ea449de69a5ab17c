#pragma once

#include "command_table.h"
#include "main_loop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace folium::test {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "folium-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // Tests may leave read-only folders behind.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void spit(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline mode_t permissionBits(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Dispatches through the table and waits for the command's one reply,
// running the main context meanwhile for commands that answer from a worker.
inline Outcome call(const CommandTable& table, const std::string& name, const Json& args = Json::object()) {
  std::vector<Answered> answers = dispatchAll(table, {{name, args}});
  EXPECT_EQ(answers.size(), 1u) << name;
  return answers.empty() ? Outcome::failure("no reply") : std::move(answers.front().outcome);
}

// Keeps the umask a test sets from leaking into the next one.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

inline bool runningAsRoot() { return ::geteuid() == 0; }

}  // namespace folium::test

namespace folium {
// Readable failure messages for EXPECT_* on outcomes.
inline void PrintTo(const Outcome& o, std::ostream* os) {
  *os << (o.ok ? "ok: " + o.value.dump() : "error: " + o.error);
}
}  // namespace folium
