#pragma once

#include "outcome.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace folium {

// Opens a file to read: `fd` (owned by the caller) and its size in bytes (0
// for a folder, which fails at the first read). Returns 0 or the errno of the
// failure (EINVAL for anything that is neither a file nor a folder).
int openForReading(const std::filesystem::path& path, int& fd, int64_t& size);

// Reads the whole file into `out`; returns 0 or the errno of the failure
// (EINVAL for anything that is neither a file nor a folder).
int readWholeFile(const std::filesystem::path& path, std::string& out);

// The file's bytes as a JSON string, or an error text when they are not UTF-8
// (a JSON answer cannot carry anything else).
Outcome textAnswer(std::string bytes);

// Creates the folder and its parents; an existing folder is fine.
// Returns "" or the error text.
std::string makeDirs(const std::filesystem::path& dir);

// Plain copy: parents of `to` created, `to` created or truncated with the
// permission bits of `from`. Returns "" or the error text.
std::string copyRegularFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace folium
