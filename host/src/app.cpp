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
  window_ = createMainWindow(app_.get(), *config, options, [this] { return closeRequested(); });
  registerHostCommands(table_, HostServices{dataDir, &openFiles_, [this] { confirmExit(); }, window_.view,
                                              window_.window, options_.automation});
  channel_ = std::make_unique<Channel>(window_.view, table_);
  if (options_.reportStartup) {
    const auto start = options_.processStart;
    channel_->setFirstCommandHook([start] {
      const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      std::fprintf(stderr, "[startup] first command after %.1f ms\n", ms);
    });
  }
}

bool App::closeRequested() {
  if (exitConfirmed_.load()) return true;
  if (channel_) channel_->emit("folium://close-requested");
  return false;
}

gboolean App::onTerminate(gpointer data) {
  auto* self = static_cast<App*>(data);
  // Being asked to end (logout, kill) counts as a close: unsaved work gets its say first.
  if (self->exitConfirmed_.load() || !self->channel_) {
    g_application_quit(G_APPLICATION(self->app_.get()));
  } else {
    self->closeRequested();
  }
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
