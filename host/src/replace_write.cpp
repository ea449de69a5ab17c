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

std::string replaceWriteWith(const std::filesystem::path& target, const FillSideFile& fill,
                             std::optional<mode_t> mode) {
  const std::filesystem::path side = sideFileFor(target);
  int fd;
  do {
    fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode.value_or(0666));
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return osErrorText(errno);

  // A side file left by an earlier failure keeps its old bits through O_TRUNC,
  // and the umask may strip bits the caller asked for: set them before any
  // byte lands, so private content is never readable by others.
  if (mode) ::fchmod(fd, *mode);

  std::string failure = fill(fd);
  int err = failure.empty() ? fsyncRetrying(fd) : 0;
  // close() is not retried on EINTR: on Linux the descriptor is gone either way.
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (!failure.empty()) return failure;
  if (err != 0) return osErrorText(err);

  if (std::rename(side.c_str(), target.c_str()) != 0) return osErrorText(errno);
  if (mode) ::chmod(target.c_str(), *mode);
  syncFolder(target);
  return {};
}

}  // namespace folium
