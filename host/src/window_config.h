#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace folium {

struct WindowConfig {
  std::string label, startPage, title;
  int width, height, minWidth, minHeight;
};

// Every window the app can open, by label.
const std::vector<WindowConfig>& windowConfigs();

// nullptr when no window has that label.
const WindowConfig* findWindow(const std::vector<WindowConfig>& configs, std::string_view label);

}  // namespace folium
