#pragma once

#include "channel.h"
#include "command_table.h"
#include "editor_context_menu.h"
#include "editor_menu.h"
#include "gobject_ptr.h"
#include "open_files.h"
#include "page_life.h"
#include "window.h"

#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace folium {

inline constexpr const char* kAppId = "app.folium.desktop";

struct AppOptions {
  bool automation = false;
  // Prints the time from process start to the page's first command (benchmarks).
  bool reportStartup = false;
  std::chrono::steady_clock::time_point processStart;
};

// The running host: one instance per user, one window, the close handshake.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  int run(int argc, char** argv);

 private:
  static int onCommandLine(GApplication*, GApplicationCommandLine* cmdline, gpointer self);
  static gboolean onTerminate(gpointer self);
  void openWindow();
  void closeRequested();
  void quit();
  void askToCloseUnanswered();
  void confirmExit();
  void pageCommitted(const std::string& uri);
  void processEnded(bool byRequest);

  AppOptions options_;
  GObjectPtr<GtkApplication> app_;
  OpenFiles openFiles_;
  std::atomic<bool> exitConfirmed_{false};
  PageLife page_;
  // Close requests sent to the page that its bridge has not taken yet.
  int closesPending_ = 0;
  GtkWidget* hungDialog_ = nullptr;
  EditorMenuEntries editorMenu_;
  CommandTable table_;
  MainWindow window_;
  std::unique_ptr<Channel> channel_;
  std::unique_ptr<EditorContextMenu> contextMenu_;
  bool failed_ = false;
};

}  // namespace folium
