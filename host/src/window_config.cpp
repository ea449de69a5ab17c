#include "window_config.h"

namespace folium {

const std::vector<WindowConfig>& windowConfigs() {
  // The minimum keeps the whole window on a 1024×768 screen beside the desktop's panels.
  static const std::vector<WindowConfig> configs{
      {"main", "index.html", "Folium", 1440, 920, 980, 640},
  };
  return configs;
}

const WindowConfig* findWindow(const std::vector<WindowConfig>& configs, std::string_view label) {
  for (const WindowConfig& config : configs) {
    if (config.label == label) return &config;
  }
  return nullptr;
}

}  // namespace folium
