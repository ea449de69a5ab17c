#pragma once

#include "command_table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace folium {

// The largest file read_text_file reads: a thesis file, images embedded,
// as large as the thesis store accepts to save (kStagedTextCap), so any
// thesis the app can write it can also open again.
inline constexpr std::uint64_t kReadTextLimit = std::uint64_t{512} << 20;

// The largest file read_binary_file reads: a scanned PDF of several hundred
// pages to attach, or a high-resolution image, with room to spare. Its
// Base64 answer is a third larger again.
inline constexpr std::uint64_t kReadBinaryLimit = std::uint64_t{256} << 20;

// Milliseconds since the epoch; injected so names built from the clock are
// exact in tests.
using NowMs = std::function<int64_t()>;

// The file commands the front end's FileBridge uses, plus the app's own files
// (autosave, settings, personal dictionaries) kept under `appDataDir`.
void registerFileCommands(CommandTable& table, std::filesystem::path appDataDir, NowMs nowMs = {});

// Opens `path` for the page, or one of its workers, to fetch once from
// app:// (see file_tickets.h): {ticket, size}. A missing file is an error,
// or null with `absentIsNull`.
Outcome openTicket(const std::filesystem::path& path, bool absentIsNull = false);

// A name the front end proposed, made safe as one file name on any common
// file system: each of / \ : * ? " < > | becomes "-".
std::string cleanFileName(std::string_view name);

// Personal dictionary identifiers: 1..64 ASCII letters, digits, '-' or '_'.
bool isValidDictionaryId(std::string_view id);

}  // namespace folium
