#include "window.h"

#include "external_address.h"
#include "gobject_ptr.h"
#include "scheme.h"

#include <memory>
#include <string>
#include <string_view>

namespace folium {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool isAppUri(std::string_view uri) { return startsWith(uri, std::string(kAppOrigin) + "/"); }

// What a frame of the page may load besides the app itself: blank and generated
// documents, and the video embeds the content policy lets into frames.
bool isInPageUri(std::string_view uri) {
  return startsWith(uri, "about:") || startsWith(uri, "blob:") || startsWith(uri, "data:") ||
         startsWith(uri, std::string(kEmbedOrigin) + "/");
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string_view target = uri ? uri : "";
  const bool clicked = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;

  if (isExternalAddress(target) && (clicked || newWindow)) {
    // A link the student clicks opens in the desktop's browser or mail program; the
    // window itself never leaves the app.
    if (webkit_navigation_action_is_user_gesture(action)) openExternally(uri);
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (newWindow || !(isAppUri(target) || isInPageUri(target))) {
    // Checked here rather than once the load has started: by then WebKit may
    // already have swapped the page's process and the app would be gone.
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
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

void onViewClose(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

struct CloseHandler {
  std::function<bool()> onCloseRequest;
};

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  // TRUE keeps the window: the front end decides, then confirms.
  return static_cast<CloseHandler*>(data)->onCloseRequest() ? FALSE : TRUE;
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
                            std::function<bool()> onCloseRequest) {
  MainWindow result;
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

  g_signal_connect(result.view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(result.view, "create", G_CALLBACK(onCreate), nullptr);
  g_signal_connect(result.view, "close", G_CALLBACK(onViewClose), result.window);
  g_signal_connect(result.view, "notify::title", G_CALLBACK(onTitleChanged), result.window);
  auto close = std::make_unique<CloseHandler>(CloseHandler{std::move(onCloseRequest)});
  g_signal_connect_data(result.window, "delete-event", G_CALLBACK(onDelete), close.release(),
                        destroyOwnedClosure<CloseHandler>, GConnectFlags(0));
  if (options.automation) {
    webkit_web_context_set_automation_allowed(result.context, TRUE);
    g_signal_connect(result.context, "automation-started", G_CALLBACK(onAutomationStarted), result.view);
  }

  const std::string start = std::string(kAppOrigin) + "/" + config.startPage;
  webkit_web_view_load_uri(result.view, start.c_str());
  gtk_widget_show_all(GTK_WIDGET(result.window));
  return result;
}

void presentWindow(const MainWindow& window) {
  if (!window.window) return;
  gtk_window_present_with_time(window.window, GDK_CURRENT_TIME);
  gtk_widget_grab_focus(GTK_WIDGET(window.view));
}

}  // namespace folium
