#pragma once

#include "command_table.h"

#include <webkit2/webkit2.h>

namespace folium {

// print_to_pdf: prints the window's current content straight to a PDF of the
// requested page size and answers its bytes in Base64.
void registerPrintCommand(CommandTable& table, WebKitWebView* view);

}  // namespace folium
