/*
 * Fills one command table with every group of host commands, handing each only the services it
 * uses. In automated runs it also adds the loop-watch commands and, given a window, hooks that
 * window's frame clock so that frame times reach a running watch.
 */
#include "host_commands.h"

#include "dialogs.h"
#include "editor_menu.h"
#include "file_commands.h"
#include "lifecycle_commands.h"
#include "loop_watch.h"
#include "net_commands.h"
#include "print.h"
#include "secrets.h"

namespace folium {

namespace {

// The loop watch's view of the window's frames, for automated runs.
void timeFrames(GtkWidget* window) {
  auto connect = +[](GtkWidget* widget, gpointer) {
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget);
    if (clock == nullptr) return;
    g_signal_connect(clock, "before-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer) { noteFramePainting(); }), nullptr);
    g_signal_connect(clock, "after-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer) { noteFramePainted(); }), nullptr);
  };
  // A window has a frame clock only once it is realized, so an unrealized window connects on its
  // realize signal instead.
  if (gtk_widget_get_realized(window)) connect(window, nullptr);
  else g_signal_connect(window, "realize", G_CALLBACK(connect), nullptr);
}

}  // namespace

void registerHostCommands(CommandTable& table, const HostServices& services) {
  registerFileCommands(table, services.appDataDir);
  registerLifecycleCommands(table, LifecycleHooks{services.openFiles, services.confirmExit, services.automation});
  registerSecretCommands(table);
  registerPrintCommand(table, services.view);
  registerDialogCommands(table, services.window);
  registerNetCommands(table);
  registerEditorMenuCommand(table, services.editorMenu);
  if (services.automation) {
    registerLoopWatchCommands(table);
    // The null check lets a table be filled with automation on and no window at all, as
    // listCommands in main does.
    if (services.window != nullptr) timeFrames(GTK_WIDGET(services.window));
  }
}

}  // namespace folium
