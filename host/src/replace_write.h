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

// The file a write to `target` must replace: `target` itself, or, when it is
// a symbolic link (a thesis linked into a synced folder, say), the path the
// chain of links ends at, whether or not that file exists yet. Fails with
// ELOOP past 40 links.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& target, int* error = nullptr);

// Writes `bytes` to a side file, makes them durable, then renames it over
// `target`, so the target is always either the old or the new content.
//
// A linked target stays a link: the file behind it is replaced. The new file
// keeps the replaced file's permission bits (and its owner and group where
// the system allows); a new file gets the default ones (umask). With `mode`,
// the file gets exactly those bits instead, whatever the umask.
//
// The side file is created afresh, never opened through a link: whatever
// sits at its name (a stale side file, a link someone planted) is removed
// first, and the create fails rather than follow anything that reappears.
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
