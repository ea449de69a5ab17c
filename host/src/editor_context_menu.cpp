/*
 * Hooks the web view's context-menu signal and appends the page's registered entries, after a
 * separator, to WebKit's own menu. This happens only when the click lands on editable text of the
 * app's top page. Every item targets the single action with its id as a string parameter.
 * onActivate receives that id, checks the current list still holds it, and passes it to chosen.
 * The constructor connects both signals with this as data, and the destructor disconnects them.
 */
#include "editor_context_menu.h"

#include "page_life.h"

namespace folium {

EditorContextMenu::EditorContextMenu(WebKitWebView* view, const EditorMenuEntries& entries, bool automation,
                                     Chosen chosen)
    : view_(view),
      entries_(entries),
      automation_(automation),
      chosen_(std::move(chosen)),
      action_(g_simple_action_new("editor-entry", G_VARIANT_TYPE_STRING)) {
  // No handler id is kept for this one; the destructor disconnects it by data.
  g_signal_connect(action_.get(), "activate", G_CALLBACK(onActivate), this);
  handler_ = g_signal_connect(view_, "context-menu", G_CALLBACK(onContextMenu), this);
}

EditorContextMenu::~EditorContextMenu() {
  if (handler_ != 0) g_signal_handler_disconnect(view_, handler_);
  g_signal_handlers_disconnect_by_data(action_.get(), this);
}

gboolean EditorContextMenu::onContextMenu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent*,
                                          WebKitHitTestResult* hit, gpointer data) {
  auto* self = static_cast<EditorContextMenu*>(data);
  const auto& entries = self->entries_.entries();
  // Read-only text (a frozen thesis, an approved chapter) and every place that
  // is not text being written keep WebKit's menu alone.
  if (entries.empty() || !webkit_hit_test_result_context_is_editable(hit)) return FALSE;
  const char* uri = webkit_web_view_get_uri(view);
  // A view with no URI, or any top page other than TopPage::App, gets no entries.
  if (uri == nullptr || topPageOf(uri, self->automation_) != TopPage::App) return FALSE;
  webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
  for (const EditorMenuEntry& entry : entries) {
    // Underscores are doubled so the label shows them literally.
    const std::string label = menuItemLabel(entry.label);
    webkit_context_menu_append(menu, webkit_context_menu_item_new_from_gaction(
                                         G_ACTION(self->action_.get()), label.c_str(),
                                         g_variant_new_string(entry.id.c_str())));
  }
  // FALSE lets the default handling go on and show the menu, now with the added items.
  return FALSE;
}

void EditorContextMenu::onActivate(GSimpleAction*, GVariant* parameter, gpointer data) {
  auto* self = static_cast<EditorContextMenu*>(data);
  const char* id = g_variant_get_string(parameter, nullptr);
  // The page may have replaced its list while the menu was open.
  if (id != nullptr && self->entries_.has(id) && self->chosen_) self->chosen_(id);
}

}  // namespace folium
