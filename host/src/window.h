#pragma once

#include "window_config.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <string>

namespace folium {

struct WindowOptions {
  std::filesystem::path dataDir;   // local storage and IndexedDB persist here
  std::filesystem::path cacheDir;
  bool automation = false;         // driven by WebKitWebDriver in end-to-end tests
};

// What happens to the window and its page, for the caller to decide on.
struct WindowHooks {
  // The close button, or the page's own window.close(). The window stays
  // until the caller ends the app.
  std::function<void()> onCloseRequest;
  // A new document in the top frame, by its address.
  std::function<void(const std::string& uri)> onCommitted;
  // The web process ended; `byRequest` when the host asked for it.
  std::function<void(bool byRequest)> onProcessEnded;
};

// The main window and its web view. GTK glue only: what the window does on close
// is decided by the caller through `hooks`.
struct MainWindow {
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  WebKitWebContext* context = nullptr;
};

MainWindow createMainWindow(GtkApplication* app, const WindowConfig& config, const WindowOptions& options,
                            WindowHooks hooks);

// Shows the start page again.
void loadStartPage(const MainWindow& window);

void presentWindow(const MainWindow& window);

// Hands a web or mail address to the desktop's default handler.
bool openExternally(const char* uri);

}  // namespace folium
