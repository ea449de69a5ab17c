#pragma once

#include "command_table.h"
#include "file_commands.h"

#include <filesystem>

namespace folium {

// Autosave, settings and personal dictionaries: files the app keeps for
// itself under `appDataDir`. Registered by registerFileCommands.
void registerAppDataCommands(CommandTable& table, std::filesystem::path appDataDir, NowMs nowMs);

}  // namespace folium
