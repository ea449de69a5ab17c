#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace folium {

// Where replaceWrite stages its bytes: the target with its last extension
// replaced by "tmp-folium", in the same folder.
std::filesystem::path sideFileFor(const std::filesystem::path& target);

// Writes `bytes` to a side file, makes them durable, then renames it over
// `target`, so the target is always either the old or the new content.
// With `mode`, the file gets exactly those permission bits whatever the umask.
// Returns "" on success, otherwise "<strerror> (os error N)"; on failure the
// target is untouched and any side file is left for inspection.
std::string replaceWrite(const std::filesystem::path& target, std::string_view bytes,
                         std::optional<mode_t> mode = {});

// Writes the side file's bytes into the open descriptor; "" or the error text.
using FillSideFile = std::function<std::string(int fd)>;

// replaceWrite for content that is put together while it is written: the
// same procedure and guarantees, with `fill` writing the bytes. A failed
// fill leaves the target untouched.
std::string replaceWriteWith(const std::filesystem::path& target, const FillSideFile& fill,
                             std::optional<mode_t> mode = {});

}  // namespace folium
