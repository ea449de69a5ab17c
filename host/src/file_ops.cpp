#include "file_ops.h"

#include "os_error.h"
#include "posix_io.h"
#include "utf8.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>

namespace folium {

namespace {

int openRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

int openForReading(const std::filesystem::path& path, int& fd, int64_t& size) {
  // O_NONBLOCK and the type check keep a FIFO or a device from hanging a
  // reader or filling memory; a folder fails at read() with EISDIR.
  Fd in(openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK));
  if (in.fd < 0) return errno;
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return EINVAL;
  if (int flags = ::fcntl(in.fd, F_GETFL); flags >= 0) ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);
  size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
  fd = in.release();
  return 0;
}

int readWholeFile(const std::filesystem::path& path, std::string& out, std::uint64_t maxBytes) {
  out.clear();
  int raw = -1;
  int64_t size = 0;
  if (int err = openForReading(path, raw, size); err != 0) return err;
  Fd in(raw);
  if (static_cast<std::uint64_t>(size) > maxBytes) return EFBIG;
  out.reserve(static_cast<size_t>(size));
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    if (static_cast<std::uint64_t>(n) > maxBytes - std::min<std::uint64_t>(out.size(), maxBytes)) {
      out.clear();
      return EFBIG;
    }
    out.append(buf, static_cast<size_t>(n));
  }
}

Outcome textAnswer(std::string bytes) {
  if (!isValidUtf8(bytes)) return Outcome::failure("il file non contiene testo UTF-8 valido");
  return Outcome::success(Json(std::move(bytes)));
}

std::string makeDirs(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return osErrorText(ec.value());
  // create_directories is content when something, not necessarily a folder,
  // already sits at the path.
  if (!std::filesystem::is_directory(dir, ec)) return osErrorText(ec ? ec.value() : EEXIST);
  return {};
}

std::string makePrivateDir(const std::filesystem::path& dir) {
  if (dir.has_parent_path()) {
    if (std::string error = makeDirs(dir.parent_path()); !error.empty()) return error;
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return osErrorText(errno);
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return osErrorText(errno);
  if (!S_ISDIR(st.st_mode)) return osErrorText(ENOTDIR);
  // A folder made by an older version, or under a loose umask, is closed now:
  // the automatic copy inside holds the whole thesis unencrypted.
  if ((st.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) return osErrorText(errno);
  return {};
}

void tightenFolder(const std::filesystem::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return;
  if ((st.st_mode & 077) != 0) ::chmod(dir.c_str(), st.st_mode & 07700);
}

std::string copyRegularFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // O_NONBLOCK so a FIFO given as the source cannot hang the main thread.
  Fd in(openRetrying(from.c_str(), O_RDONLY | O_NONBLOCK));
  if (in.fd < 0) return osErrorText(errno);
  struct stat src {};
  if (::fstat(in.fd, &src) != 0) return osErrorText(errno);
  if (S_ISDIR(src.st_mode)) return osErrorText(EISDIR);
  if (!S_ISREG(src.st_mode)) return "il file di origine non è un file regolare";
  if (int flags = ::fcntl(in.fd, F_GETFL); flags >= 0) ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);
  // Only once the source is known good, so a refused copy creates no folders.
  if (to.has_parent_path()) {
    if (std::string error = makeDirs(to.parent_path()); !error.empty()) return error;
  }

  const mode_t bits = src.st_mode & 07777;
  Fd out(openRetrying(to.c_str(), O_WRONLY | O_CREAT, bits));
  if (out.fd < 0) return osErrorText(errno);
  struct stat dst {};
  if (::fstat(out.fd, &dst) != 0) return osErrorText(errno);
  // Truncating first would wipe the source when both name the same file.
  if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) return {};
  if (::ftruncate(out.fd, 0) != 0) return osErrorText(errno);
  // An existing target keeps its own bits through open(); failure to change
  // them (some removable file systems) must not lose the copy.
  ::fchmod(out.fd, bits);

  auto buf = std::make_unique<char[]>(1 << 18);
  for (;;) {
    ssize_t n = ::read(in.fd, buf.get(), 1 << 18);
    if (n < 0) {
      if (errno == EINTR) continue;
      return osErrorText(errno);
    }
    if (n == 0) break;
    if (int err = writeAll(out.fd, std::string_view(buf.get(), static_cast<size_t>(n))); err != 0) return osErrorText(err);
  }
  if (::close(out.release()) != 0 && errno != EINTR) return osErrorText(errno);
  return {};
}

}  // namespace folium
