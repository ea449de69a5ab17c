#pragma once

#include <cstring>
#include <string>

namespace folium {

// The one form every file-system failure takes on its way to the front end,
// so messages read the same whichever command produced them.
inline std::string osErrorText(int err) {
  char buf[256];
  // GNU strerror_r: may return a static string instead of filling buf.
  const char* text = strerror_r(err, buf, sizeof buf);
  return std::string(text) + " (os error " + std::to_string(err) + ")";
}

}  // namespace folium
