#pragma once

#include "editor_menu.h"
#include "gobject_ptr.h"

#include <gio/gio.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace folium {

// Adds the page's registered entries to WebKit's own context menu where the
// student is writing, so the native entries (paste, spelling, input methods)
// stay as they are. Choosing one calls `chosen` with its id on the main thread.
class EditorContextMenu {
 public:
  using Chosen = std::function<void(const std::string& id)>;
  EditorContextMenu(WebKitWebView* view, const EditorMenuEntries& entries, bool automation, Chosen chosen);
  ~EditorContextMenu();
  EditorContextMenu(const EditorContextMenu&) = delete;
  EditorContextMenu& operator=(const EditorContextMenu&) = delete;

 private:
  static gboolean onContextMenu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit,
                                gpointer self);
  static void onActivate(GSimpleAction*, GVariant* parameter, gpointer self);

  WebKitWebView* view_;
  const EditorMenuEntries& entries_;
  bool automation_;
  Chosen chosen_;
  // One action for every entry; each item carries its id as the target.
  GObjectPtr<GSimpleAction> action_;
  gulong handler_ = 0;
};

}  // namespace folium
