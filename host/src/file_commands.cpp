#include "file_commands.h"

#include "app_data_commands.h"
#include "base64.h"
#include "file_ops.h"
#include "file_tickets.h"
#include "os_error.h"
#include "replace_write.h"
#include "thesis_store.h"
#include "worker.h"

#include <sys/stat.h>

#include <cerrno>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace folium {

namespace {

namespace fs = std::filesystem;

const ArgDef kPath{"path", ArgType::String};

bool hasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// The system would silently cut the path at a NUL byte and act on another file.
fs::path pathArg(const Json& args, const char* name) {
  const std::string& text = args.at(name).get_ref<const std::string&>();
  if (hasNul(text)) throw std::invalid_argument(std::string("argument `") + name + "` contains a NUL byte");
  return fs::path(text);
}

Outcome nullOrError(const std::string& error) {
  return error.empty() ? Outcome::success() : Outcome::failure(error);
}

// A file over its command's limit is refused before a byte is read: it
// would be held here, then again as Base64 or JSON, then again by the page.
std::string tooLarge(std::uint64_t limit) { return "il file è troppo grande: più di " + std::to_string(limit >> 20) + " MB"; }

std::string readLimited(const fs::path& path, std::uint64_t limit, std::string& bytes) {
  const int err = readWholeFile(path, bytes, limit);
  if (err == EFBIG) return tooLarge(limit);
  return err == 0 ? std::string() : osErrorText(err);
}

Outcome readTextFile(const Json& args) {
  std::string bytes;
  if (std::string error = readLimited(pathArg(args, "path"), kReadTextLimit, bytes); !error.empty()) {
    return Outcome::failure(error);
  }
  return textAnswer(std::move(bytes));
}

Outcome readBinaryFile(const Json& args) {
  std::string bytes;
  if (std::string error = readLimited(pathArg(args, "path"), kReadBinaryLimit, bytes); !error.empty()) {
    return Outcome::failure(error);
  }
  return Outcome::success(base64Encode(bytes));
}

Outcome writeTextFile(const Json& args) {
  return nullOrError(replaceWrite(pathArg(args, "path"), args.at("contents").get_ref<const std::string&>()));
}

Outcome writeBinaryFile(const Json& args) {
  std::string bytes, error;
  if (!base64Decode(args.at("base64").get_ref<const std::string&>(), bytes, error)) return Outcome::failure(error);
  return nullOrError(replaceWrite(pathArg(args, "path"), bytes));
}

Outcome writeFilesInDir(const Json& args) {
  const Json& files = args.at("files");
  // Every pair is checked before the first write, so a malformed request
  // leaves the folder as it was.
  for (const Json& pair : files) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      return Outcome::failure("command write_files_in_dir: argument `files` must be an array of [name, base64] pairs");
    }
  }
  const fs::path dir = pathArg(args, "dir");
  Json written = Json::array();
  for (const Json& pair : files) {
    std::string name = cleanFileName(pair[0].get_ref<const std::string&>());
    // Still a way out of `dir` or onto it after cleaning.
    if (name.empty() || name == "." || name == ".." || hasNul(name)) {
      return Outcome::failure("command write_files_in_dir: invalid file name `" + name + "`");
    }
    std::string bytes, error;
    if (!base64Decode(pair[1].get_ref<const std::string&>(), bytes, error)) return Outcome::failure(error);
    const fs::path target = dir / name;
    if (error = replaceWrite(target, bytes); !error.empty()) return Outcome::failure(error);
    written.push_back(target.string());
  }
  return Outcome::success(std::move(written));
}

Outcome copyFile(const Json& args) {
  return nullOrError(copyRegularFile(pathArg(args, "from"), pathArg(args, "to")));
}

Outcome makeDirsCommand(const Json& args) { return nullOrError(makeDirs(pathArg(args, "path"))); }

Outcome pathsExist(const Json& args) {
  Json answer = Json::array();
  for (const Json& path : args.at("paths")) {
    struct stat st {};
    answer.push_back(path.is_string() && !hasNul(path.get_ref<const std::string&>()) &&
                     ::stat(path.get_ref<const std::string&>().c_str(), &st) == 0 &&
                     S_ISREG(st.st_mode));
  }
  return Outcome::success(std::move(answer));
}

Outcome fileTicket(const Json& args) { return openTicket(pathArg(args, "path")); }

Outcome fileSize(const Json& args) {
  struct stat st {};
  if (::stat(pathArg(args, "path").c_str(), &st) != 0) return Outcome::failure(osErrorText(errno));
  return Outcome::success(static_cast<uint64_t>(st.st_size));
}

void addQueued(CommandTable& table, const std::shared_ptr<SerialQueue>& queue, const std::string& name,
               std::vector<ArgDef> args, SyncHandler handler) {
  table.add(Command{name, std::move(args), {}, onQueue(queue, name, std::move(handler))});
}

}  // namespace

Outcome openTicket(const fs::path& path, bool absentIsNull) {
  int fd = -1;
  int64_t size = 0;
  if (int err = openForReading(path, fd, size); err != 0) {
    return err == ENOENT && absentIsNull ? Outcome::success() : Outcome::failure(osErrorText(err));
  }
  // The page holds the bytes and, for text, the text too: the same bound as reading text.
  if (static_cast<std::uint64_t>(size) > kReadTextLimit) {
    ::close(fd);
    return Outcome::failure(tooLarge(kReadTextLimit));
  }
  return Outcome::success(Json{{"ticket", fileTickets().add(fd)}, {"size", size}});
}

std::string cleanFileName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
  }
  return out;
}

bool isValidDictionaryId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void registerFileCommands(CommandTable& table, fs::path appDataDir, NowMs nowMs) {
  // Every command here touches the disk: none may run on the main loop.
  auto queue = std::make_shared<SerialQueue>();
  const ArgDef contents{"contents", ArgType::String};
  addQueued(table, queue, "read_text_file", {kPath}, readTextFile);
  addQueued(table, queue, "read_binary_file", {kPath}, readBinaryFile);
  addQueued(table, queue, "write_text_file", {kPath, contents}, writeTextFile);
  addQueued(table, queue, "write_binary_file", {kPath, {"base64", ArgType::String}}, writeBinaryFile);
  addQueued(table, queue, "write_files_in_dir", {{"dir", ArgType::String}, {"files", ArgType::Array}},
            writeFilesInDir);
  addQueued(table, queue, "copy_file", {{"from", ArgType::String}, {"to", ArgType::String}}, copyFile);
  addQueued(table, queue, "make_dirs", {kPath}, makeDirsCommand);
  addQueued(table, queue, "paths_exist", {{"paths", ArgType::Array}}, pathsExist);
  addQueued(table, queue, "file_size", {kPath}, fileSize);
  addQueued(table, queue, "file_ticket", {kPath}, fileTicket);
  registerAppDataCommands(table, queue, appDataDir, std::move(nowMs));
  // Staging is memory only and could answer on the main thread, but on the
  // queue it needs no lock and can never overtake a write the page asked
  // for before it.
  registerThesisCommands(table, queue, std::move(appDataDir));
}

}  // namespace folium
