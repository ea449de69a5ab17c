#pragma once

#include "command_table.h"
#include "open_files.h"

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>

namespace folium {

struct HostServices {
  std::filesystem::path appDataDir;
  OpenFiles* openFiles;
  std::function<void()> confirmExit;
  WebKitWebView* view;
  GtkWindow* window;
};

// Every command the page may call, in one table.
void registerHostCommands(CommandTable& table, const HostServices& services);

}  // namespace folium
