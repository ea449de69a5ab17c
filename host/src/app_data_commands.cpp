#include "app_data_commands.h"

#include "file_commands.h"
#include "file_ops.h"
#include "os_error.h"
#include "replace_write.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace folium {

namespace {

namespace fs = std::filesystem;

constexpr char kBadDictionaryId[] = "identificativo non valido";
constexpr mode_t kOwnerOnly = 0600;

Outcome nullOrError(const std::string& error) {
  return error.empty() ? Outcome::success() : Outcome::failure(error);
}

// A missing file is an ordinary state for all of these (first start, nothing
// saved yet), so it answers null rather than an error.
Outcome readTextOrNull(const fs::path& path) {
  std::string bytes;
  int err = readWholeFile(path, bytes);
  if (err == ENOENT) return Outcome::success();
  if (err != 0) return Outcome::failure(osErrorText(err));
  return textAnswer(std::move(bytes));
}

int64_t systemNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct AppData {
  fs::path dir;
  NowMs nowMs;

  fs::path settings() const { return dir / "settings.json"; }
  fs::path autosave() const { return dir / "autosave.folium"; }
  fs::path dictionaries() const { return dir / "dictionaries"; }
};

using Handler = std::function<Outcome(const AppData&, const Json&)>;

struct Registrar {
  CommandTable& table;
  std::shared_ptr<SerialQueue> queue;
  std::shared_ptr<const AppData> data;

  void add(const std::string& name, std::vector<ArgDef> args, Handler handler) const {
    SyncHandler bound = [data = data, handler = std::move(handler)](const Json& a) { return handler(*data, a); };
    table.add(Command{name, std::move(args), {}, onQueue(queue, name, std::move(bound))});
  }
};

const std::string& contentsOf(const Json& args) { return args.at("contents").get_ref<const std::string&>(); }

// No copy to offer is all the welcome screen needs to know about a slot it
// cannot read (a folder of that name, a file without read permission): the
// next automatic write puts a good copy there or reports why it cannot.
Outcome autosaveRead(const AppData& app, const Json&) {
  if (std::string error = makePrivateDir(app.dir); !error.empty()) return Outcome::failure(error);
  std::string bytes;
  if (int err = readWholeFile(app.autosave(), bytes); err != 0) {
    if (err != ENOENT) std::fprintf(stderr, "autosave: slot not readable: %s\n", osErrorText(err).c_str());
    return Outcome::success();
  }
  return textAnswer(std::move(bytes));
}

// With `path`, the same text also replaces the thesis file: a long thesis then
// crosses the page's message channel once per autosave instead of twice.
Outcome autosaveWrite(const AppData& app, const Json& args) {
  if (std::string error = makePrivateDir(app.dir); !error.empty()) return Outcome::failure(error);
  // The automatic copy is the whole thesis, unencrypted: owner only.
  if (std::string error = replaceWrite(app.autosave(), contentsOf(args), kOwnerOnly); !error.empty()) {
    return Outcome::failure(error);
  }
  const auto path = args.find("path");
  if (path == args.end() || path->is_null()) return Outcome::success();
  const std::string& target = path->get_ref<const std::string&>();
  // The system would silently cut the path at a NUL byte and write another file.
  if (target.find('\0') != std::string::npos) return Outcome::failure("argument `path` contains a NUL byte");
  return nullOrError(replaceWrite(fs::path(target), contentsOf(args)));
}

// Reading settings must not create the folder: a first start that only looks
// leaves no trace.
Outcome settingsRead(const AppData& app, const Json&) { return readTextOrNull(app.settings()); }

Outcome settingsWrite(const AppData& app, const Json& args) {
  if (std::string error = makePrivateDir(app.dir); !error.empty()) return Outcome::failure(error);
  // Settings may hold account names and service addresses: owner only.
  return nullOrError(replaceWrite(app.settings(), contentsOf(args), kOwnerOnly));
}

// A settings file the front end cannot parse is kept under a new name rather
// than overwritten, so nothing the user configured is silently lost.
Outcome settingsSetAside(const AppData& app, const Json&) {
  const fs::path from = app.settings();
  fs::path to = from;
  to += ".bad-" + std::to_string(app.nowMs());
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    if (errno == ENOENT) return Outcome::success();
    return Outcome::failure(osErrorText(errno));
  }
  return Outcome::success(to.string());
}

// Checks the identifier before anything on disk is touched, then makes sure the
// dictionaries folder exists.
std::string dictionaryPath(const AppData& app, const Json& args, fs::path& out) {
  const std::string& id = args.at("id").get_ref<const std::string&>();
  if (!isValidDictionaryId(id)) return kBadDictionaryId;
  if (std::string error = makePrivateDir(app.dir); !error.empty()) return error;
  if (std::string error = makePrivateDir(app.dictionaries()); !error.empty()) return error;
  out = app.dictionaries() / (id + ".json");
  return {};
}

Outcome dictRead(const AppData& app, const Json& args) {
  fs::path path;
  if (std::string error = dictionaryPath(app, args, path); !error.empty()) return Outcome::failure(error);
  return readTextOrNull(path);
}

// The dictionary's text for the worker that loads it to fetch from app:// itself:
// a megabyte or more that the page would otherwise hold, copy and collect.
Outcome dictTicket(const AppData& app, const Json& args) {
  fs::path path;
  if (std::string error = dictionaryPath(app, args, path); !error.empty()) return Outcome::failure(error);
  return openTicket(path, /*absentIsNull=*/true);
}

Outcome dictWrite(const AppData& app, const Json& args) {
  fs::path path;
  if (std::string error = dictionaryPath(app, args, path); !error.empty()) return Outcome::failure(error);
  // The student's own words, as private as the rest of the app's files.
  return nullOrError(replaceWrite(path, contentsOf(args), kOwnerOnly));
}

Outcome dictDelete(const AppData& app, const Json& args) {
  fs::path path;
  if (std::string error = dictionaryPath(app, args, path); !error.empty()) return Outcome::failure(error);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Outcome::failure(osErrorText(errno));
  return Outcome::success();
}

}  // namespace

void registerAppDataCommands(CommandTable& table, const std::shared_ptr<SerialQueue>& queue, fs::path appDataDir,
                             NowMs nowMs) {
  auto data = std::make_shared<const AppData>(AppData{std::move(appDataDir), nowMs ? std::move(nowMs) : systemNowMs});
  const Registrar app{table, queue, data};
  const ArgDef contents{"contents", ArgType::String};
  const ArgDef id{"id", ArgType::String};
  app.add("autosave_read", {}, autosaveRead);
  app.add("autosave_write", {contents, {"path", ArgType::String, true}}, autosaveWrite);
  app.add("settings_read", {}, settingsRead);
  app.add("settings_write", {contents}, settingsWrite);
  app.add("settings_set_aside", {}, settingsSetAside);
  app.add("dict_read", {id}, dictRead);
  app.add("dict_ticket", {id}, dictTicket);
  app.add("dict_write", {id, contents}, dictWrite);
  app.add("dict_delete", {id}, dictDelete);
}

}  // namespace folium
