#pragma once

#include "command_table.h"
#include "open_files.h"

#include <functional>

namespace folium {

struct LifecycleHooks {
  OpenFiles* openFiles = nullptr;
  // Called when the front end has saved what it needed and lets the app quit.
  std::function<void()> confirmExit;
  // The selftest_* commands are for automated runs only.
  bool automation = false;
};

void registerLifecycleCommands(CommandTable& table, LifecycleHooks hooks);

}  // namespace folium
