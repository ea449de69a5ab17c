#pragma once

#include "command_table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace folium {

// Milliseconds since the epoch; injected so names built from the clock are
// exact in tests.
using NowMs = std::function<int64_t()>;

// The file commands the front end's FileBridge uses, plus the app's own files
// (autosave, settings, personal dictionaries) kept under `appDataDir`.
void registerFileCommands(CommandTable& table, std::filesystem::path appDataDir, NowMs nowMs = {});

// A name the front end proposed, made safe as one file name on any common
// file system: each of / \ : * ? " < > | becomes "-".
std::string cleanFileName(std::string_view name);

// Personal dictionary identifiers: 1..64 ASCII letters, digits, '-' or '_'.
bool isValidDictionaryId(std::string_view id);

}  // namespace folium
