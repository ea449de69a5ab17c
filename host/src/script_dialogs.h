#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace folium {

// The page's alert(), confirm() and prompt() (and a page's "leave?" question)
// as the desktop's own message boxes, modal to `window`, instead of WebKit's
// boxes drawn inside the page.
void connectScriptDialogs(WebKitWebView* view, GtkWindow* window);

}  // namespace folium
