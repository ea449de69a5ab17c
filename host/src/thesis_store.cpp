#include "thesis_store.h"

#include "file_ops.h"
#include "os_error.h"
#include "posix_io.h"
#include "replace_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace folium {

namespace {

namespace fs = std::filesystem;

constexpr char kBadKey[] = "chiave del pezzo non valida";
constexpr char kTooMuchStaged[] = "troppo testo in attesa di essere salvato";
constexpr char kChangedWhileSaving[] = "il testo già salvato è cambiato durante il salvataggio";
constexpr std::size_t kChunk = std::size_t{1} << 18;

std::uint32_t crcAdd(std::uint32_t crc, std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
}

// One item of `parts`: literal text, or the key of a piece. Both point into the
// command's arguments, which outlive the write.
struct Part {
  bool piece;
  std::string_view text;
};

// Where one piece's text comes from in this write.
struct Source {
  const std::string* staged = nullptr;
  ThesisStore::Span indexed;
};

// Writes through a buffer: a thesis is thousands of short literal parts
// between its pieces, and a write() each would cost more than the copying.
class Sink {
 public:
  explicit Sink(int fd) : fd_(fd) { buffer_.reserve(kChunk); }

  int put(std::string_view bytes) {
    if (error_ != 0) return error_;
    written_ += bytes.size();
    if (buffer_.size() + bytes.size() > kChunk) {
      if (flush() != 0) return error_;
      if (bytes.size() >= kChunk) return error_ = writeAll(fd_, bytes);
    }
    buffer_.append(bytes);
    return 0;
  }

  int flush() {
    if (error_ == 0 && !buffer_.empty()) error_ = writeAll(fd_, buffer_);
    buffer_.clear();
    return error_;
  }

  std::uint64_t written() const { return written_; }

 private:
  int fd_;
  std::string buffer_;
  std::uint64_t written_ = 0;
  int error_ = 0;
};

// Hands `each` the bytes of [offset, offset + length) of `fd`, a chunk at a
// time; 0 or the errno (ENODATA when the file is shorter than that).
template <typename Each>
int readRange(int fd, std::uint64_t offset, std::uint64_t length, std::string& buffer, Each each) {
  buffer.resize(kChunk);
  while (length > 0) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(length, kChunk));
    const ssize_t n = ::pread(fd, buffer.data(), want, static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENODATA;
    if (int err = each(std::string_view(buffer.data(), static_cast<std::size_t>(n))); err != 0) return err;
    offset += static_cast<std::uint64_t>(n);
    length -= static_cast<std::uint64_t>(n);
  }
  return 0;
}

bool stillHolds(int fd, const ThesisStore::Span& span, std::string& buffer) {
  std::uint32_t crc = 0;
  const int err = readRange(fd, span.offset, span.length, buffer, [&crc](std::string_view chunk) {
    crc = crcAdd(crc, chunk);
    return 0;
  });
  return err == 0 && crc == span.crc;
}

// The file of the last write, open for the pieces read back from it, or -1.
// A FIFO or device put at its path must not hang the worker.
int openIndexedFile(const fs::path& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  Fd file(fd);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return file.release();
}

// Writes the whole text into `fd`; with `index`, notes where each piece went.
std::string assemble(int fd, const std::vector<Part>& parts, const std::unordered_map<std::string_view, Source>& sources,
                     int indexedFd, std::unordered_map<std::string, ThesisStore::Span>* index) {
  Sink out(fd);
  std::string buffer;
  for (const Part& part : parts) {
    if (!part.piece) {
      if (int err = out.put(part.text); err != 0) return osErrorText(err);
      continue;
    }
    const Source& source = sources.at(part.text);
    ThesisStore::Span span{out.written(), 0, 0};
    if (source.staged != nullptr) {
      span.length = source.staged->size();
      span.crc = crcAdd(0, *source.staged);
      if (int err = out.put(*source.staged); err != 0) return osErrorText(err);
    } else {
      // Checked again while copying: the file may have been rewritten in
      // place since the check before writing.
      std::uint32_t crc = 0;
      const int err = readRange(indexedFd, source.indexed.offset, source.indexed.length, buffer,
                                [&](std::string_view chunk) {
                                  crc = crcAdd(crc, chunk);
                                  return out.put(chunk);
                                });
      if (err == ENODATA || (err == 0 && crc != source.indexed.crc)) return kChangedWhileSaving;
      if (err != 0) return osErrorText(err);
      span.length = source.indexed.length;
      span.crc = crc;
    }
    if (index != nullptr) index->try_emplace(std::string(part.text), span);
  }
  if (int err = out.flush(); err != 0) return osErrorText(err);
  return {};
}

// The optional `path` argument, and that there is somewhere to write or read.
std::string targetPath(const Json& args, const char* command, std::optional<fs::path>& path) {
  if (const auto it = args.find("path"); it != args.end() && !it->is_null()) {
    const std::string& text = it->get_ref<const std::string&>();
    // The system would silently cut the path at a NUL byte and act on another file.
    if (text.find('\0') != std::string::npos) return "argument `path` contains a NUL byte";
    path = fs::path(text);
  }
  if (!args.at("autosave").get<bool>() && !path) return std::string("command ") + command + ": needs `autosave` true or a `path`";
  return {};
}

}  // namespace

bool isValidPieceKey(std::string_view key) {
  if (key.empty() || key.size() > 100) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == ':' || c == '-';
    if (!ok) return false;
  }
  return true;
}

ThesisStore::ThesisStore(fs::path appDataDir, std::size_t stagedCap) : dir_(std::move(appDataDir)), cap_(stagedCap) {}

void ThesisStore::dropStaged() {
  staged_.clear();
  stagedBytes_ = 0;
}

Outcome ThesisStore::stage(const Json& args) {
  const Json& pieces = args.at("pieces");
  // All checked before the first is staged: a refused call stages nothing.
  std::size_t incoming = 0;
  for (const Json& pair : pieces) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      return Outcome::failure("command thesis_pieces: argument `pieces` must be an array of [key, text] pairs");
    }
    if (!isValidPieceKey(pair[0].get_ref<const std::string&>())) return Outcome::failure(kBadKey);
    incoming += pair[1].get_ref<const std::string&>().size();
  }
  if (incoming > cap_ - stagedBytes_) return Outcome::failure(kTooMuchStaged);
  for (const Json& pair : pieces) {
    staged_[pair[0].get<std::string>()] += pair[1].get_ref<const std::string&>();
  }
  stagedBytes_ += incoming;
  return Outcome::success();
}

namespace {

// Reads `parts` into literal texts and piece keys. A run {"pieces": "k1 k2 …",
// "between": ","} stands for k1, ",", k2, ",", …: a chapter's blocks are a few
// hundred pieces, and one string for all of them keeps the message short.
std::string readParts(const Json& items, std::vector<Part>& parts) {
  static const std::string kShape =
      "command thesis_write: argument `parts` must hold strings, {\"piece\": key} objects and "
      "{\"pieces\": \"key key …\", \"between\": text} runs";
  for (const Json& item : items) {
    if (item.is_string()) {
      parts.push_back({false, item.get_ref<const std::string&>()});
      continue;
    }
    if (!item.is_object()) return kShape;
    const auto key = item.size() == 1 ? item.find("piece") : item.end();
    if (key != item.end()) {
      if (!key->is_string()) return kShape;
      const std::string& name = key->get_ref<const std::string&>();
      if (!isValidPieceKey(name)) return kBadKey;
      parts.push_back({true, name});
      continue;
    }
    const auto run = item.size() == 2 ? item.find("pieces") : item.end();
    const auto between = item.size() == 2 ? item.find("between") : item.end();
    if (run == item.end() || between == item.end() || !run->is_string() || !between->is_string()) return kShape;
    const std::string_view keys = run->get_ref<const std::string&>();
    const std::string_view gap = between->get_ref<const std::string&>();
    for (std::size_t at = 0;;) {
      const std::size_t end = std::min(keys.find(' ', at), keys.size());
      const std::string_view name = keys.substr(at, end - at);
      if (!isValidPieceKey(name)) return kBadKey;
      if (at > 0) parts.push_back({false, gap});
      parts.push_back({true, name});
      if (end == keys.size()) break;
      at = end + 1;
    }
  }
  return {};
}

}  // namespace

Outcome ThesisStore::write(const Json& args) {
  std::vector<Part> parts;
  if (std::string error = readParts(args.at("parts"), parts); !error.empty()) return Outcome::failure(error);
  std::vector<std::string_view> keys;  // each piece once, in order of first use
  std::unordered_set<std::string_view> seen;
  for (const Part& part : parts) {
    if (part.piece && seen.insert(part.text).second) keys.push_back(part.text);
  }

  const bool autosave = args.at("autosave").get<bool>();
  std::optional<fs::path> path;
  if (std::string error = targetPath(args, "thesis_write", path); !error.empty()) return Outcome::failure(error);

  // Staged text wins: it is newer than anything on disk.
  const bool readsBack = std::any_of(keys.begin(), keys.end(), [this](std::string_view key) {
    const std::string name(key);
    return !staged_.contains(name) && index_.contains(name);
  });
  // Held open to the end: replacing the file below leaves this copy readable.
  const Fd indexed(readsBack ? openIndexedFile(indexedFile_) : -1);
  std::unordered_map<std::string_view, Source> sources;
  Json missing = Json::array();
  std::string buffer;
  for (std::string_view key : keys) {
    const std::string name(key);
    if (auto it = staged_.find(name); it != staged_.end()) {
      sources[key].staged = &it->second;
      continue;
    }
    const auto span = index_.find(name);
    if (span != index_.end() && indexed.fd >= 0 && stillHolds(indexed.fd, span->second, buffer)) {
      sources[key].indexed = span->second;
    } else {
      missing.push_back(name);
    }
  }
  // The page sends these and asks again: what it staged so far stays.
  if (!missing.empty()) return Outcome::success({{"missing", std::move(missing)}});

  // The autosave slot first, so the automatic copy is safe before the thesis
  // file is touched; the index then points into the slot.
  const fs::path first = autosave ? dir_ / "autosave.folium" : *path;
  const int indexedFd = indexed.fd;
  std::string error = autosave ? makePrivateDir(dir_) : std::string();
  std::unordered_map<std::string, Span> index;
  if (error.empty()) {
    // The automatic copy is the whole thesis, unencrypted: owner only. The
    // thesis file itself keeps whatever mode the student's file has.
    const std::optional<mode_t> mode = autosave ? std::optional<mode_t>(0600) : std::nullopt;
    error = replaceWriteWith(first, [&](int fd) { return assemble(fd, parts, sources, indexedFd, &index); }, mode);
  }
  if (error.empty()) {
    indexedFile_ = first;
    index_ = std::move(index);
    if (autosave && path) {
      error = replaceWriteWith(*path, [&](int fd) { return assemble(fd, parts, sources, indexedFd, nullptr); });
    }
  }
  // After any attempt: a page that meets an error may well stage everything
  // again, and text appended to pieces kept from before would be doubled.
  // Whatever it does not send again is reported missing next time.
  dropStaged();
  if (!error.empty()) return Outcome::failure(error);
  return Outcome::success({{"missing", Json::array()}});
}

Outcome ThesisStore::adopt(const Json& args) {
  std::optional<fs::path> path;
  if (std::string error = targetPath(args, "thesis_index", path); !error.empty()) return Outcome::failure(error);
  const fs::path file = args.at("autosave").get<bool>() ? dir_ / "autosave.folium" : *path;
  const Outcome refused = Outcome::success({{"indexed", false}});
  const Fd in(openIndexedFile(file));
  if (in.fd < 0) return refused;

  std::unordered_map<std::string, Span> index;
  std::uint64_t offset = 0;
  std::string buffer;
  for (const Json& item : args.at("parts")) {
    if (item.is_string()) {
      const std::string& literal = item.get_ref<const std::string&>();
      std::size_t at = 0;
      const int err = readRange(in.fd, offset, literal.size(), buffer, [&](std::string_view chunk) {
        if (literal.compare(at, chunk.size(), chunk) != 0) return EILSEQ;
        at += chunk.size();
        return 0;
      });
      if (err != 0) return refused;
      offset += literal.size();
      continue;
    }
    const auto key = item.is_object() ? item.find("piece") : item.end();
    const auto length = item.is_object() ? item.find("length") : item.end();
    if (key == item.end() || !key->is_string() || length == item.end() || !length->is_number_unsigned()) {
      return Outcome::failure("command thesis_index: argument `parts` must hold strings and {\"piece\": key, \"length\": bytes} objects");
    }
    if (!isValidPieceKey(key->get_ref<const std::string&>())) return Outcome::failure(kBadKey);
    Span span{offset, length->get<std::uint64_t>(), 0};
    const int err = readRange(in.fd, span.offset, span.length, buffer, [&span](std::string_view chunk) {
      span.crc = crcAdd(span.crc, chunk);
      return 0;
    });
    if (err != 0) return refused;
    index.try_emplace(key->get<std::string>(), span);
    offset += span.length;
  }
  struct stat st {};
  if (::fstat(in.fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != offset) return refused;
  indexedFile_ = file;
  index_ = std::move(index);
  return Outcome::success({{"indexed", true}});
}

void registerThesisCommands(CommandTable& table, const std::shared_ptr<SerialQueue>& queue, fs::path appDataDir,
                            std::size_t stagedCap) {
  auto store = std::make_shared<ThesisStore>(std::move(appDataDir), stagedCap);
  table.add(Command{"thesis_pieces", {{"pieces", ArgType::Array}}, {},
                    onQueue(queue, "thesis_pieces", [store](const Json& args) { return store->stage(args); })});
  table.add(Command{"thesis_write",
                    {{"parts", ArgType::Array}, {"autosave", ArgType::Boolean}, {"path", ArgType::String, true}},
                    {},
                    onQueue(queue, "thesis_write", [store](const Json& args) { return store->write(args); })});
  table.add(Command{"thesis_index",
                    {{"parts", ArgType::Array}, {"autosave", ArgType::Boolean}, {"path", ArgType::String, true}},
                    {},
                    onQueue(queue, "thesis_index", [store](const Json& args) { return store->adopt(args); })});
}

}  // namespace folium
