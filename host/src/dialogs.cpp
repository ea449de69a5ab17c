/*
 * Registers the file-chooser and desktop-opener commands. The three dialog commands are async:
 * runChooser builds a native GTK chooser, gives the dialog and the reply to a Pending tied to the
 * "response" signal, and returns at once. onResponse later reads the chosen paths, disconnects
 * itself (freeing Pending and the dialog) and answers. A cancelled dialog answers success with
 * null or an empty array, never a failure. open_external and reveal_file are plain functions
 * wrapped by offMainThread.
 */
#include "dialogs.h"

#include "external_address.h"
#include "gobject_ptr.h"
#include "window.h"
#include "worker.h"

#include <memory>

#include <string>
#include <vector>

namespace folium {

namespace {

// Filters arrive as [{name, extensions: ["folium", …]}]; anything malformed is skipped
// rather than refused, since a missing filter only widens what the user may pick.
void addFilters(GtkFileChooser* chooser, const Json& filters) {
  // A non-array value adds nothing, leaving the chooser unfiltered.
  if (!filters.is_array()) return;
  for (const Json& f : filters) {
    if (!f.is_object() || !f.contains("extensions") || !f["extensions"].is_array()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    // A filter without a string name is kept, with an empty name.
    std::string name = f.contains("name") && f["name"].is_string() ? f["name"].get<std::string>() : "";
    gtk_file_filter_set_name(filter, name.c_str());
    for (const Json& ext : f["extensions"]) {
      if (!ext.is_string()) continue;
      // Patterns are case-sensitive in GTK: accept both spellings people use.
      std::string lower = ext.get<std::string>(), upper = lower;
      // Only the upper-case copy is changed; the given spelling is used as is. "pdf" adds *.pdf
      // and *.PDF, while "Pdf" adds *.Pdf and *.PDF.
      for (char& c : upper) c = static_cast<char>(g_ascii_toupper(c));
      gtk_file_filter_add_pattern(filter, ("*." + lower).c_str());
      // Skipped when the extension has no lower-case letters, so "PDF" adds its pattern once.
      if (upper != lower) gtk_file_filter_add_pattern(filter, ("*." + upper).c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

// Owned by the dialog's "response" handler: freed when that handler is
// disconnected, which lets go of the dialog in turn.
struct Pending {
  GObjectPtr<GtkFileChooserNative> dialog;
  Reply reply;
  // Sets the answer's shape in onResponse: an array when true, a single path or null when false.
  bool multiple;
};

std::string pathOf(GFile* file) {
  // g_file_get_path returns null for a file with no local path. That becomes an empty string,
  // which onResponse drops from the answer.
  g_autofree char* path = g_file_get_path(file);
  return path ? path : "";
}

void onResponse(GtkNativeDialog*, int response, gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(pending->dialog.get());
  // The default answer when the user cancels or closes: null for a single pick, [] for multiple.
  Json answer = pending->multiple ? Json::array() : Json(nullptr);
  if (response == GTK_RESPONSE_ACCEPT) {
    if (pending->multiple) {
      GSList* files = gtk_file_chooser_get_files(chooser);
      for (GSList* it = files; it; it = it->next) {
        std::string path = pathOf(G_FILE(it->data));
        if (!path.empty()) answer.push_back(path);
      }
      // The list holds a reference to each GFile; free_full releases them along with the list.
      g_slist_free_full(files, g_object_unref);
    } else {
      g_autoptr(GFile) file = gtk_file_chooser_get_file(chooser);
      if (file) {
        std::string path = pathOf(file);
        if (!path.empty()) answer = path;
      }
    }
  }
  // The reply is moved out first, because disconnecting destroys Pending through the closure's
  // destroy notifier, and pending must not be read after that. reply runs last, once the dialog is
  // already released.
  Reply reply = std::move(pending->reply);
  g_signal_handlers_disconnect_by_data(pending->dialog.get(), pending);
  reply(Outcome::success(std::move(answer)));
}

void runChooser(GtkWindow* parent, GtkFileChooserAction action, const char* title, const Json& args, bool multiple,
                Reply reply) {
  // The accept label follows the action; any action other than save or folder gets the open label.
  const char* accept = action == GTK_FILE_CHOOSER_ACTION_SAVE ? "_Salva"
                       : action == GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER ? "_Scegli"
                                                                         : "_Apri";
  GObjectPtr<GtkFileChooserNative> dialog(gtk_file_chooser_native_new(title, parent, action, accept, "_Annulla"));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
  // Applied for every action; only dialog_open can pass true.
  gtk_file_chooser_set_select_multiple(chooser, multiple);
  // An explicit null passes checkArguments, since filters is optional, and addFilters ignores it.
  if (args.contains("filters")) addFilters(chooser, args["filters"]);
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    // checkArguments has already required a string defaultName for dialog_save, the only command
    // using this action.
    if (args.contains("defaultName") && args["defaultName"].is_string()) {
      gtk_file_chooser_set_current_name(chooser, args["defaultName"].get<std::string>().c_str());
    }
  }
  // Taken before dialog is moved into Pending.
  GtkNativeDialog* native = GTK_NATIVE_DIALOG(dialog.get());
  // release hands ownership to the signal connection. GLib calls destroyOwnedClosure<Pending> with
  // this pointer when the handler is disconnected.
  auto pending = std::make_unique<Pending>(Pending{std::move(dialog), std::move(reply), multiple});
  g_signal_connect_data(native, "response", G_CALLBACK(onResponse), pending.release(), destroyOwnedClosure<Pending>,
                        GConnectFlags(0));
  gtk_native_dialog_set_modal(native, TRUE);
  // Returns immediately; the answer comes later from onResponse.
  gtk_native_dialog_show(native);
}

std::string titleArg(const Json& args, const char* fallback) {
  // The fallback also covers an explicit null, which passes checkArguments because title is
  // optional.
  return args.contains("title") && args["title"].is_string() ? args["title"].get<std::string>() : fallback;
}

Outcome openExternal(const Json& args) {
  // checkArguments has already required url as a string, so at and get_ref find it.
  const std::string& url = args.at("url").get_ref<const std::string&>();
  // Only addresses meant for a browser or mail program: never a file or a program.
  if (!isExternalAddress(url)) return Outcome::failure("URL non valido");
  openExternally(url.c_str());
  return Outcome::success();
}

Outcome revealFile(const Json& args) {
  const std::string& path = args.at("path").get_ref<const std::string&>();
  // GIO would cut the path at a NUL byte and show another file.
  if (path.find('\0') != std::string::npos) return Outcome::failure("argument `path` contains a NUL byte");
  g_autoptr(GFile) file = g_file_new_for_path(path.c_str());
  // A missing path fails here, before any D-Bus call.
  if (!g_file_query_exists(file, nullptr)) return Outcome::failure("file non trovato");
  g_autofree char* uri = g_file_get_uri(file);
  // The file manager's own interface selects the file; without one, open its folder.
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus) {
    const char* uris[] = {uri, nullptr};
    // NO_AUTO_START keeps D-Bus from starting a file manager that is not running, and the wait is
    // capped at 2000 ms. An error or timeout leaves result null and falls through to opening the
    // folder.
    g_autoptr(GVariant) result = g_dbus_connection_call_sync(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000, nullptr,
        nullptr);
    if (result) return Outcome::success();
  }
  g_autoptr(GFile) parent = g_file_get_parent(file);
  // A path with no parent, such as the root, opens itself instead.
  g_autofree char* folder = parent ? g_file_get_uri(parent) : g_strdup(uri);
  if (!g_app_info_launch_default_for_uri(folder, nullptr, nullptr)) {
    return Outcome::failure("nessun programma per aprire la cartella");
  }
  return Outcome::success();
}

}  // namespace

void registerDialogCommands(CommandTable& table, GtkWindow* parent) {
  table.add(Command{"dialog_open",
                    {{"filters", ArgType::Array, true}, {"multiple", ArgType::Boolean, true},
                     {"title", ArgType::String, true}},
                    nullptr,
                    [parent](const Json& args, Reply reply) {
                      // Only an explicit true selects multiple; absence or null counts as false.
                      const bool multiple = args.contains("multiple") && args["multiple"].is_boolean() &&
                                            args["multiple"].get<bool>();
                      runChooser(parent, GTK_FILE_CHOOSER_ACTION_OPEN, titleArg(args, "Apri").c_str(), args,
                                 multiple, std::move(reply));
                    }});
  // defaultName has no optional flag, so a save request without it fails before the chooser opens.
  table.add(Command{"dialog_save",
                    {{"defaultName", ArgType::String}, {"filters", ArgType::Array, true},
                     {"title", ArgType::String, true}},
                    nullptr,
                    [parent](const Json& args, Reply reply) {
                      runChooser(parent, GTK_FILE_CHOOSER_ACTION_SAVE, titleArg(args, "Salva").c_str(), args, false,
                                 std::move(reply));
                    }});
  table.add(Command{"dialog_folder",
                    {{"title", ArgType::String, true}},
                    nullptr,
                    [parent](const Json& args, Reply reply) {
                      runChooser(parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                 titleArg(args, "Scegli la cartella").c_str(), args, false, std::move(reply));
                    }});
  // The opener and the file manager may take seconds to answer (a D-Bus call,
  // a program starting), and their order does not matter: any worker will do.
  table.add(Command{"open_external", {{"url", ArgType::String}}, {}, offMainThread("open_external", openExternal)});
  table.add(Command{"reveal_file", {{"path", ArgType::String}}, {}, offMainThread("reveal_file", revealFile)});
}

}  // namespace folium
