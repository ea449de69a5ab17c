/*
 * Hands open files out under single-use random names: add stores a descriptor under a fresh
 * 32-character hex name, take returns it once and removes it, and both first close entries older
 * than kLifetime. One mutex guards the map, since adds and takes come from different threads; the
 * destructor closes any descriptor never taken.
 */
#include "file_tickets.h"

#include <sys/random.h>
#include <unistd.h>

#include <stdexcept>

namespace folium {

namespace {

std::string randomName() {
  unsigned char bytes[16];
  size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may return fewer bytes than asked, so the loop fills the rest; a failure throws
    // rather than give a weaker name.
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) throw std::runtime_error("no random bytes for a file ticket");
    got += static_cast<size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

}  // namespace

// Called with mutex_ held: an entry added at time t is closed by the first add or take later than
// t plus 60 s.
void FileTickets::dropStale(Clock::time_point now) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (now - it->second.at > kLifetime) {
      ::close(it->second.fd);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

std::string FileTickets::add(int fd, Clock::time_point now) {
  std::string name = randomName();
  std::lock_guard lock(mutex_);
  dropStale(now);
  entries_.insert_or_assign(name, Entry{fd, now});
  return name;
}

std::optional<int> FileTickets::take(const std::string& name, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  dropStale(now);
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  int fd = it->second.fd;
  entries_.erase(it);
  return fd;
}

size_t FileTickets::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

FileTickets::~FileTickets() {
  for (auto& [name, entry] : entries_) ::close(entry.fd);
}

FileTickets& fileTickets() {
  static FileTickets tickets;
  return tickets;
}

}  // namespace folium
