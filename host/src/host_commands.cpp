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

void registerHostCommands(CommandTable& table, const HostServices& services) {
  registerFileCommands(table, services.appDataDir);
  registerLifecycleCommands(table, LifecycleHooks{services.openFiles, services.confirmExit, services.automation});
  registerSecretCommands(table);
  registerPrintCommand(table, services.view);
  registerDialogCommands(table, services.window);
  registerNetCommands(table);
  registerEditorMenuCommand(table, services.editorMenu);
  if (services.automation) registerLoopWatchCommands(table);
}

}  // namespace folium
