#pragma once

#include "outcome.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace folium {

// Opens a file to read: `fd` (owned by the caller) and its size in bytes (0
// for a folder, which fails at the first read). Returns 0 or the errno of the
// failure (EINVAL for anything that is neither a file nor a folder).
int openForReading(const std::filesystem::path& path, int& fd, int64_t& size);

// Reads the whole file into `out`; returns 0 or the errno of the failure
// (EINVAL for anything that is neither a file nor a folder; EFBIG, before a
// byte is read, for a file larger than `maxBytes`, or as soon as one grows
// past it while being read).
int readWholeFile(const std::filesystem::path& path, std::string& out,
                  std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// Creates the folder (and its parents) for files only this user may read,
// or makes an existing one so: mode 0700. Returns "" or the error text.
std::string makePrivateDir(const std::filesystem::path& dir);

// Takes group and other access away from an existing folder of this user's;
// nothing else (a missing folder, a file, someone else's) is touched.
void tightenFolder(const std::filesystem::path& dir);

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
