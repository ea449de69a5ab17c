#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace folium {

// Thesis files handed to the app (its own command line, or a later start that
// forwarded its arguments) waiting for the front end to take them.
class OpenFiles {
 public:
  void append(const std::vector<std::string>& paths);
  // Everything waiting, in arrival order; the list is left empty.
  std::vector<std::string> take();

 private:
  std::mutex mutex_;
  std::vector<std::string> paths_;
};

// The arguments that name existing thesis files (".folium", any case; links
// followed), in order; anything else is ignored. Relative arguments are
// resolved against `cwd`, the folder the start that received them ran in,
// and answered as absolute paths.
std::vector<std::string> thesisFilesIn(const std::vector<std::string>& args, const std::filesystem::path& cwd);

}  // namespace folium
