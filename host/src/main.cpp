#include "app.h"
#include "app_paths.h"
#include "host_commands.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The front end's map of host commands is checked against this list. It comes
// from the very table the app fills, with every automation-only command too,
// and needs no display or session bus.
int listCommands() {
  folium::CommandTable table;
  folium::registerHostCommands(table, folium::HostServices{folium::appDataDir(), nullptr, {}, nullptr, nullptr, true});
  const std::string text = folium::describeCommands(table).dump() + "\n";
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  // A thesis crosses the host as a few buffers of many megabytes. glibc raises its
  // threshold for mapping such blocks after the first is freed, and later ones then
  // come from heaps it rarely gives back: an open thesis kept some 60 MB of freed
  // memory in the host. A fixed threshold maps every large block and unmaps it when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  folium::AppOptions options;
  options.processStart = start;
  options.reportStartup = std::getenv("FOLIUM_REPORT_STARTUP") != nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list-commands") == 0) return listCommands();
    if (std::strcmp(argv[i], "--automation") == 0) options.automation = true;
  }
  folium::App app(options);
  return app.run(argc, argv);
}
