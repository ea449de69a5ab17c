#pragma once

#include "command_table.h"
#include "file_commands.h"
#include "worker.h"

#include <filesystem>
#include <memory>

namespace folium {

// Autosave, settings and personal dictionaries: files the app keeps for
// itself under `appDataDir`, on the file commands' `queue`. Registered by
// registerFileCommands.
void registerAppDataCommands(CommandTable& table, const std::shared_ptr<SerialQueue>& queue,
                             std::filesystem::path appDataDir, NowMs nowMs);

}  // namespace folium
