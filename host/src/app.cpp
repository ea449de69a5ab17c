#include "app.h"

#include "app_paths.h"
#include "file_ops.h"
#include "host_commands.h"
#include "window_config.h"
#include "worker.h"

#include <glib-unix.h>

#include <cstdio>
#include <string>
#include <vector>

namespace folium {

namespace {

std::filesystem::path cacheDir() {
  return std::filesystem::path(g_get_user_cache_dir()) / kAppId;
}

// GApplication reports a failed hand-over through g_printerr; collect it so the
// second start can say what went wrong in its own words.
std::string* forwardErrors = nullptr;
void collectPrinterr(const char* text) {
  if (forwardErrors) *forwardErrors += text;
}

}  // namespace

App::App(AppOptions options) : options_(options) {
  // Automated runs stay unique too: the hand-over between two starts is what they test.
  app_.reset(gtk_application_new(kAppId, G_APPLICATION_HANDLES_COMMAND_LINE));
  g_signal_connect(app_.get(), "command-line", G_CALLBACK(onCommandLine), this);
}

App::~App() {
  contextMenu_.reset();
  channel_.reset();
}

int App::run(int argc, char** argv) {
  g_autoptr(GError) error = nullptr;
  if (!g_application_register(G_APPLICATION(app_.get()), nullptr, &error)) {
    std::fprintf(stderr, "failed to forward arguments to the running instance: %s\n", error->message);
    return 1;
  }
  if (g_application_get_is_remote(G_APPLICATION(app_.get()))) {
    std::string errors;
    forwardErrors = &errors;
    GPrintFunc previous = g_set_printerr_handler(collectPrinterr);
    int status = g_application_run(G_APPLICATION(app_.get()), argc, argv);
    g_set_printerr_handler(previous);
    forwardErrors = nullptr;
    if (status != 0) {
      std::fprintf(stderr, "failed to forward arguments to the running instance: %s\n",
                   errors.empty() ? "no answer" : errors.c_str());
    }
    return status;
  }
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(sig, onTerminate, this);
  int status = g_application_run(G_APPLICATION(app_.get()), argc, argv);
  return failed_ ? 1 : status;
}

int App::onCommandLine(GApplication*, GApplicationCommandLine* cmdline, gpointer data) {
  auto* self = static_cast<App*>(data);
  int argc = 0;
  g_auto(GStrv) argv = g_application_command_line_get_arguments(cmdline, &argc);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--automation") continue;
    args.emplace_back(argv[i]);
  }
  const char* cwd = g_application_command_line_get_cwd(cmdline);
  std::vector<std::string> files = thesisFilesIn(args, cwd ? cwd : std::filesystem::current_path());

  if (!self->window_.window) {
    // The first start: the page asks for these itself once it has loaded.
    self->openFiles_.append(files);
    self->openWindow();
    return self->failed_ ? 1 : 0;
  }
  if (!files.empty()) {
    self->openFiles_.append(files);
    self->channel_->emit("folium://open-files");
  }
  presentWindow(self->window_);
  return 0;
}

void App::openWindow() {
  const WindowConfig* config = findWindow(windowConfigs(), "main");
  if (!config) {
    std::fprintf(stderr, "finestra mancante\n");
    failed_ = true;
    return;
  }
  const std::filesystem::path dataDir = appDataDir();
  // A folder an older version left open to everyone is closed at start; the
  // commands that write into it keep it so.
  runOffMainThread(
      [dataDir] {
        tightenFolder(dataDir);
        return Outcome::success();
      },
      [](Outcome) {});
  WindowOptions options{dataDir / "webview", cacheDir(), options_.automation};
  WindowHooks hooks;
  hooks.onCloseRequest = [this] { closeRequested(); };
  hooks.onCommitted = [this](const std::string& uri) { pageCommitted(uri); };
  hooks.onProcessEnded = [this](bool byRequest) { processEnded(byRequest); };
  window_ = createMainWindow(app_.get(), *config, options, std::move(hooks));
  registerHostCommands(table_, HostServices{dataDir, &openFiles_, [this] { confirmExit(); }, window_.view,
                                              window_.window, options_.automation, &editorMenu_});
  channel_ = std::make_unique<Channel>(window_.view, table_, options_.automation);
  channel_->setCommandHook([this] { page_.commandArrived(); });
  contextMenu_ = std::make_unique<EditorContextMenu>(
      window_.view, editorMenu_, options_.automation,
      [this](const std::string& id) { channel_->emit("folium://editor-menu", Json{{"id", id}}); });
  if (options_.reportStartup) {
    const auto start = options_.processStart;
    channel_->setFirstCommandHook([start] {
      const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      std::fprintf(stderr, "[startup] first command after %.1f ms\n", ms);
    });
  }
}

// The page decides a close only while it can hear the request: a page that
// is gone, is not the app, or never came up would leave the window
// unclosable, so the window goes at once. Liveness is known from what
// happened to the page (its commands, its commits, its process), not from a
// time-out: a student reading the "save changes?" dialog, or a page busy for
// some seconds laying out the thesis, answers late, and a time-out would
// close on them and lose their words.
void App::closeRequested() {
  if (exitConfirmed_.load() || !channel_ || !page_.heard()) {
    if (!exitConfirmed_.load()) g_message("close: no page of the app to ask, closing");
    quit();
    return;
  }
  if (closesPending_ > 0) {
    // The page has not even taken the last request: it is stuck (or very
    // busy). Only the student can tell which, so they are asked.
    askToCloseUnanswered();
    return;
  }
  // Heard, as far as the host knows; if the bridge turns out to be gone (the
  // process ended a moment ago), nobody will answer: close.
  ++closesPending_;
  channel_->emit("folium://close-requested", nullptr, [this](bool delivered) {
    --closesPending_;
    if (hungDialog_ != nullptr) gtk_widget_destroy(hungDialog_);
    if (delivered) return;
    g_message("close: the page did not take the request, closing");
    quit();
  });
}

void App::askToCloseUnanswered() {
  if (hungDialog_ != nullptr) {
    gtk_window_present(GTK_WINDOW(hungDialog_));
    return;
  }
  hungDialog_ = gtk_message_dialog_new(
      window_.window, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), GTK_MESSAGE_WARNING,
      GTK_BUTTONS_NONE, "Folium non risponde.");
  gtk_window_set_title(GTK_WINDOW(hungDialog_), "Folium");
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(hungDialog_),
      "Puoi aspettare che finisca il lavoro in corso, oppure chiudere subito: le modifiche successive "
      "all'ultima copia automatica andrebbero perse.");
  gtk_dialog_add_button(GTK_DIALOG(hungDialog_), "_Aspetta", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(hungDialog_), "_Chiudi comunque", GTK_RESPONSE_ACCEPT);
  gtk_dialog_set_default_response(GTK_DIALOG(hungDialog_), GTK_RESPONSE_CANCEL);
  g_signal_connect(hungDialog_, "response", G_CALLBACK(+[](GtkDialog* dialog, int response, gpointer data) {
                     if (response == GTK_RESPONSE_ACCEPT) static_cast<App*>(data)->quit();
                     gtk_widget_destroy(GTK_WIDGET(dialog));
                   }),
                   this);
  g_signal_connect(hungDialog_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<App*>(data)->hungDialog_ = nullptr;
                   }),
                   this);
  gtk_widget_show_all(hungDialog_);
}

void App::quit() { g_application_quit(G_APPLICATION(app_.get())); }

void App::pageCommitted(const std::string& uri) {
  const TopPage page = topPageOf(uri, options_.automation);
  page_.committed(page);
  // A new document registers its own entries; the last one's would answer to nobody.
  editorMenu_.clear();
  if (page == TopPage::Other) {
    // The checks before a load should make this unreachable; if a document
    // ever slips past them, the app comes back rather than leave the window
    // showing something that cannot save or close.
    g_message("page: something other than the app replaced it; loading the app again");
    loadStartPage(window_);
  }
}

void App::processEnded(bool byRequest) {
  // The app comes back and offers the automatic copy on its welcome screen.
  if (!page_.processEnded() || byRequest || !window_.view) return;
  g_message("page: loading the app again");
  // Once the signal is over: WebKit is still tearing the old page down.
  g_idle_add(
      [](gpointer self) -> gboolean {
        loadStartPage(static_cast<App*>(self)->window_);
        return G_SOURCE_REMOVE;
      },
      this);
}

gboolean App::onTerminate(gpointer data) {
  auto* self = static_cast<App*>(data);
  // Being asked to end (logout, kill) counts as a close: unsaved work gets its say first.
  self->closeRequested();
  return G_SOURCE_CONTINUE;
}

void App::confirmExit() {
  exitConfirmed_.store(true);
  // Let the reply reach the page before the loop ends.
  g_idle_add(
      [](gpointer app) -> gboolean {
        g_application_quit(G_APPLICATION(app));
        return G_SOURCE_REMOVE;
      },
      app_.get());
}

}  // namespace folium
