#include "app.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  folium::AppOptions options;
  options.processStart = start;
  options.reportStartup = std::getenv("FOLIUM_REPORT_STARTUP") != nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) options.automation = true;
  }
  folium::App app(options);
  return app.run(argc, argv);
}
