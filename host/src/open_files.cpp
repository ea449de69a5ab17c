#include "open_files.h"

#include "utf8.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace folium {

namespace {

bool endsWithThesisExtension(std::string_view arg) {
  constexpr std::string_view kExt = ".folium";
  if (arg.size() < kExt.size()) return false;
  std::string_view tail = arg.substr(arg.size() - kExt.size());
  return std::equal(tail.begin(), tail.end(), kExt.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// Joins without resolving "..", which would be wrong across symbolic links,
// but drops "." so the same file does not show up under two spellings.
std::filesystem::path absoluteAgainst(const std::filesystem::path& path, const std::filesystem::path& cwd) {
  if (path.is_absolute() || cwd.empty()) return path;
  std::filesystem::path out = cwd;
  for (const auto& part : path) {
    if (part != ".") out /= part;
  }
  return out;
}

}  // namespace

void OpenFiles::append(const std::vector<std::string>& paths) {
  std::lock_guard lock(mutex_);
  paths_.insert(paths_.end(), paths.begin(), paths.end());
}

std::vector<std::string> OpenFiles::take() {
  std::vector<std::string> out;
  std::lock_guard lock(mutex_);
  out.swap(paths_);
  return out;
}

std::vector<std::string> thesisFilesIn(const std::vector<std::string>& args, const std::filesystem::path& cwd) {
  std::vector<std::string> out;
  for (const std::string& arg : args) {
    // Paths go to the front end as JSON text, which cannot carry other bytes.
    if (arg.find('\0') != std::string::npos || !isValidUtf8(arg) || !endsWithThesisExtension(arg)) continue;
    const std::filesystem::path path = absoluteAgainst(arg, cwd);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(path.string());
  }
  return out;
}

}  // namespace folium
