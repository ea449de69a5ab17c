#include "replace_write.h"

#include "os_error.h"
#include "posix_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folium {

namespace {

int fsyncRetrying(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// The rename itself only survives a power cut once the folder's entry is on disk.
void syncFolder(const std::filesystem::path& target) {
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsyncRetrying(fd);
  ::close(fd);
}

std::string osErrorIfAny(int err) { return err == 0 ? std::string() : osErrorText(err); }

}  // namespace

std::filesystem::path sideFileFor(const std::filesystem::path& target) {
  std::filesystem::path side = target;
  side.replace_extension("tmp-folium");
  return side;
}

std::string replaceWrite(const std::filesystem::path& target, std::string_view bytes, std::optional<mode_t> mode) {
  return replaceWriteWith(
      target, [bytes](int fd) { return osErrorIfAny(writeAll(fd, bytes)); }, mode);
}

std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& target, int* error) {
  std::filesystem::path path = target;
  // The kernel's own limit on links followed in one lookup.
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) {
      if (error) *error = errno;
      return std::nullopt;
    }
    link.resize(static_cast<size_t>(n));
    const std::filesystem::path next(link);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  if (error) *error = ELOOP;
  return std::nullopt;
}

namespace {

// Creates the side file without following a link at its name. Something
// left there is removed first (unlink takes a link itself, never its
// target); if anything reappears in between, O_EXCL refuses it and the
// create is tried again a few times before giving up.
int createSideFile(const std::filesystem::path& side, mode_t bits, int& err) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (::unlink(side.c_str()) != 0 && errno != ENOENT) {
      err = errno;
      return -1;
    }
    int fd;
    do {
      fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, bits);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || errno != EEXIST) {
      err = fd < 0 ? errno : 0;
      return fd;
    }
  }
  err = EEXIST;
  return -1;
}

}  // namespace

std::string replaceWriteWith(const std::filesystem::path& given, const FillSideFile& fill,
                             std::optional<mode_t> mode) {
  int err = 0;
  const std::optional<std::filesystem::path> resolved = linkTarget(given, &err);
  if (!resolved) return osErrorText(err);
  const std::filesystem::path& target = *resolved;

  // The file being replaced passes its nature on; a new one gets the default.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // Zero bits: none asked for, the umask decides.
  const mode_t bits = mode ? *mode : replacing ? old.st_mode & 07777 : 0;
  const bool exactBits = mode || replacing;

  const std::filesystem::path side = sideFileFor(target);
  int fd = createSideFile(side, exactBits ? bits : 0666, err);
  if (fd < 0) return osErrorText(err);

  if (replacing && !mode) {
    // Owner and group where the system allows: an ordinary user can keep the
    // group of a shared file but never give a file away.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  // The umask may strip bits the caller or the old file asked for: set them
  // exactly before any byte lands, and after fchown, which may clear set-id bits.
  if (exactBits) ::fchmod(fd, bits);

  std::string failure = fill(fd);
  err = failure.empty() ? fsyncRetrying(fd) : 0;
  // close() is not retried on EINTR: on Linux the descriptor is gone either way.
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (!failure.empty()) return failure;
  if (err != 0) return osErrorText(err);

  if (std::rename(side.c_str(), target.c_str()) != 0) return osErrorText(errno);
  syncFolder(target);
  return {};
}

}  // namespace folium
