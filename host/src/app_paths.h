#pragma once

#include <filesystem>

namespace folium {

// The app's own data folder (autosave, settings, dictionaries), following the
// XDG base directory rules. Not created here.
std::filesystem::path appDataDir();

}  // namespace folium
