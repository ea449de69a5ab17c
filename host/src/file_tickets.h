#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace folium {

// A file the page asked to read, opened on the worker and handed to the web
// view as the body of one app:// request. Large files then reach the page the
// way the app's own assets do, read by WebKit in the background, instead of
// as one message that the main loop converts to and from JavaScript.
//
// Each ticket is a random, single-use name for one open file: only the app's
// own page gets it (through a command), and it is gone once fetched or stale.
class FileTickets {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes ownership of `fd`; returns the ticket's name.
  std::string add(int fd, Clock::time_point now = Clock::now());
  // The open file behind `name`, now owned by the caller; nothing when unknown, used or stale.
  std::optional<int> take(const std::string& name, Clock::time_point now = Clock::now());
  size_t size() const;

  FileTickets() = default;
  FileTickets(const FileTickets&) = delete;
  FileTickets& operator=(const FileTickets&) = delete;
  ~FileTickets();

  static constexpr std::chrono::seconds kLifetime{60};

 private:
  struct Entry {
    int fd;
    Clock::time_point at;
  };
  // Files the page asked for and never fetched must not pile up open.
  void dropStale(Clock::time_point now);

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

// The one set of tickets of this process (commands add on the worker, the scheme takes on the main thread).
FileTickets& fileTickets();

// The path under app://folium/ at which a ticket is fetched.
constexpr const char* kFileTicketPrefix = "/.file/";

}  // namespace folium
