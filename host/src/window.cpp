#include "window.h"

#include "external_address.h"
#include "gobject_ptr.h"
#include "page_life.h"
#include "scheme.h"
#include "script_dialogs.h"

#include <memory>
#include <string>
#include <string_view>

namespace folium {

namespace {

// What a log line may say of an address: its scheme, never what follows (a
// generated document can carry the thesis's own text).
std::string_view schemeOf(std::string_view uri) { return uri.substr(0, uri.find(':')); }

// Handed to every signal handler of the view: the caller's hooks and what the
// policy checks need.
struct ViewState {
  WindowHooks hooks;
  bool automation = false;
};

gboolean decideNavigation(WebKitPolicyDecision* decision, bool newWindow) {
  auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string_view target = uri ? uri : "";
  const bool clicked = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;

  if (isExternalAddress(target) && (clicked || newWindow)) {
    // A link the student clicks opens in the desktop's browser or mail program; the
    // window itself never leaves the app.
    if (webkit_navigation_action_is_user_gesture(action)) openExternally(uri);
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (newWindow || !frameMayLoad(target)) {
    // Checked here rather than once the load has started: by then WebKit may
    // already have swapped the page's process and the app would be gone.
    if (!newWindow) g_message("page: refused to load a %.*s address", int(schemeOf(target).size()), schemeOf(target).data());
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
  const auto& state = *static_cast<const ViewState*>(data);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      return decideNavigation(decision, false);
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      return decideNavigation(decision, true);
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      // The one place the top frame is known for sure: its document arrives
      // here before it replaces the app, and only the start page may.
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
      const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
      if (topPageOf(uri ? uri : "", state.automation) != TopPage::Other) return FALSE;
      const std::string_view scheme = schemeOf(uri ? uri : "");
      g_message("page: the window keeps the app instead of a %.*s page", int(scheme.size()), scheme.data());
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// A load away from the app that fails (a missing asset, no network for an
// embed address) would otherwise put WebKit's error page in place of the
// app. Only the start page itself failing is shown: there is nothing else to
// keep.
gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, char* uri, GError*, gpointer data) {
  const auto& state = *static_cast<const ViewState*>(data);
  if (topPageOf(uri ? uri : "", state.automation) == TopPage::App) return FALSE;
  const std::string_view scheme = schemeOf(uri ? uri : "");
  g_message("page: a load away from the app failed (%.*s); the app stays", int(scheme.size()), scheme.data());
  return TRUE;
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const auto& state = *static_cast<const ViewState*>(data);
  const char* uri = webkit_web_view_get_uri(view);
  if (state.hooks.onCommitted) state.hooks.onCommitted(uri ? uri : "");
}

void onProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  const auto& state = *static_cast<const ViewState*>(data);
  const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                  ? "crashed"
                    : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory"
                                                                          : "was ended by the host";
  g_message("page: the web process %s", why);
  if (state.hooks.onProcessEnded) state.hooks.onProcessEnded(reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API);
}

GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

WebKitWebView* onAutomationCreateView(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  g_autoptr(WebKitApplicationInfo) info = webkit_application_info_new();
  webkit_application_info_set_name(info, "Folium");
  webkit_application_info_set_version(info, 0, 12, 1);
  webkit_automation_session_set_application_info(session, info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(onAutomationCreateView), view);
}

// The page names the window ("• Tesi — Folium" while unsaved); the desktop shows it in the title bar.
void onTitleChanged(WebKitWebView* view, GParamSpec*, gpointer window) {
  const char* title = webkit_web_view_get_title(view);
  if (title && *title) gtk_window_set_title(GTK_WINDOW(window), title);
}

// window.close() from the page is a close like any other: unsaved work gets
// its say first.
void onViewClose(WebKitWebView*, gpointer data) {
  const auto& state = *static_cast<const ViewState*>(data);
  if (state.hooks.onCloseRequest) state.hooks.onCloseRequest();
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  const auto& state = *static_cast<const ViewState*>(data);
  if (state.hooks.onCloseRequest) state.hooks.onCloseRequest();
  // The window stays: the caller ends the app once the close is settled.
  return TRUE;
}

}  // namespace

bool openExternally(const char* uri) {
  g_autoptr(GError) error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &error)) {
    g_warning("opener: %s", error->message);
    return false;
  }
  return true;
}

MainWindow createMainWindow(GtkApplication* app, const WindowConfig& config, const WindowOptions& options,
                            WindowHooks hooks) {
  MainWindow result;
  // Overlay scrollbars show when the page's height changes, as when a long chapter
  // has been laid out, and fade out over the next seconds; the page repaints them
  // every frame meanwhile. Without a GPU that held the page's main thread more than
  // half the time for three seconds after a chapter showed, beside the first check
  // and the first keys. Classic scrollbars are painted when they move. Set before
  // the first web view is made.
  g_object_set(gtk_settings_get_default(), "gtk-overlay-scrolling", FALSE, nullptr);
  g_autoptr(WebKitWebsiteDataManager) data = webkit_website_data_manager_new(
      "base-data-directory", options.dataDir.c_str(), "base-cache-directory", options.cacheDir.c_str(), nullptr);
  result.context = webkit_web_context_new_with_website_data_manager(data);
  registerAppScheme(result.context);

  g_autoptr(WebKitSettings) settings = webkit_settings_new_with_settings(
      "enable-developer-extras", g_getenv("FOLIUM_DEVTOOLS") != nullptr, "javascript-can-open-windows-automatically",
      FALSE, "enable-write-console-messages-to-stdout", options.automation || g_getenv("FOLIUM_CONSOLE") != nullptr,
      nullptr);
  g_autoptr(WebKitUserContentManager) content = webkit_user_content_manager_new();
  result.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", result.context, "settings", settings,
                                             "user-content-manager", content, "is-controlled-by-automation",
                                             options.automation, nullptr));

  result.window = GTK_WINDOW(gtk_application_window_new(app));
  gtk_window_set_title(result.window, config.title.c_str());
  gtk_window_set_default_size(result.window, config.width, config.height);
  GdkGeometry hints{};
  hints.min_width = config.minWidth;
  hints.min_height = config.minHeight;
  gtk_window_set_geometry_hints(result.window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_container_add(GTK_CONTAINER(result.window), GTK_WIDGET(result.view));

  // Owned by the view's first handler; the window lives no longer than the view.
  auto owned = std::make_unique<ViewState>(ViewState{std::move(hooks), options.automation});
  ViewState* state = owned.get();
  g_signal_connect_data(result.view, "decide-policy", G_CALLBACK(onDecidePolicy), owned.release(),
                        destroyOwnedClosure<ViewState>, GConnectFlags(0));
  g_signal_connect(result.view, "load-failed", G_CALLBACK(onLoadFailed), state);
  g_signal_connect(result.view, "load-changed", G_CALLBACK(onLoadChanged), state);
  g_signal_connect(result.view, "web-process-terminated", G_CALLBACK(onProcessTerminated), state);
  g_signal_connect(result.view, "create", G_CALLBACK(onCreate), nullptr);
  g_signal_connect(result.view, "close", G_CALLBACK(onViewClose), state);
  g_signal_connect(result.view, "notify::title", G_CALLBACK(onTitleChanged), result.window);
  connectScriptDialogs(result.view, result.window);
  g_signal_connect(result.window, "delete-event", G_CALLBACK(onDelete), state);
  if (options.automation) {
    webkit_web_context_set_automation_allowed(result.context, TRUE);
    g_signal_connect(result.context, "automation-started", G_CALLBACK(onAutomationStarted), result.view);
  }

  loadStartPage(result);
  gtk_widget_show_all(GTK_WIDGET(result.window));
  return result;
}

void loadStartPage(const MainWindow& window) {
  webkit_web_view_load_uri(window.view, startPageUri().c_str());
}

void presentWindow(const MainWindow& window) {
  if (!window.window) return;
  gtk_window_present_with_time(window.window, GDK_CURRENT_TIME);
  gtk_widget_grab_focus(GTK_WIDGET(window.view));
}

}  // namespace folium
