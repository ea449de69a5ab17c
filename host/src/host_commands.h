#pragma once

#include "command_table.h"
#include "editor_menu.h"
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
  // Driven by WebKitWebDriver: the commands for tests and benchmarks join in.
  bool automation = false;
  // The entries the page adds to the editor's context menu; null where no menu shows.
  EditorMenuEntries* editorMenu = nullptr;
};

// Every command the page may call, in one table. Registering only keeps the
// services' pointers, so --list-commands can fill a table without a display.
void registerHostCommands(CommandTable& table, const HostServices& services);

}  // namespace folium
