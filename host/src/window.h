#pragma once

#include "window_config.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>

namespace folium {

struct WindowOptions {
  std::filesystem::path dataDir;   // local storage and IndexedDB persist here
  std::filesystem::path cacheDir;
  bool automation = false;         // driven by WebKitWebDriver in end-to-end tests
};

// The main window and its web view. GTK glue only: what the window does on close
// is decided by the caller through `onCloseRequest`.
struct MainWindow {
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  WebKitWebContext* context = nullptr;
};

MainWindow createMainWindow(GtkApplication* app, const WindowConfig& config, const WindowOptions& options,
                            std::function<bool()> onCloseRequest);

void presentWindow(const MainWindow& window);

// Hands a web or mail address to the desktop's default handler.
bool openExternally(const char* uri);

}  // namespace folium
