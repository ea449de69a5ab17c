#pragma once

#include "command_table.h"

#include <gtk/gtk.h>

namespace folium {

// The desktop's file choosers and opener, for the page's file bridge:
// dialog_open, dialog_save, dialog_folder, open_external, reveal_file.
void registerDialogCommands(CommandTable& table, GtkWindow* parent);

}  // namespace folium
