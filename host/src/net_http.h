#pragma once

#include "net_rules.h"

#include <gio/gio.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace folium {

// What an answer may hold unless the caller says otherwise: far beyond any
// page's metadata or service's JSON, far below what would strain memory.
inline constexpr std::uint64_t kDefaultAnswerCap = std::uint64_t{20} << 20;

// One request as the commands have already checked it: the address passed
// its rule, the method is an upper-case token, the headers are well formed.
struct HttpCall {
  std::string method;
  std::string url;
  HeaderList headers;
  std::optional<std::string> body;
  std::string userAgent;
  // Covers connecting, sending and reading the whole answer; zero: none.
  std::chrono::milliseconds timeout{0};
  // Certificates to trust instead of the system's; only tests set it.
  GTlsDatabase* trust = nullptr;
  // Once the answer's head has arrived, the longest wait for more of its
  // body; zero: none.
  std::chrono::milliseconds idle{0};
  // The most bytes of body read before the answer is refused.
  std::uint64_t maxBytes = kDefaultAnswerCap;
};

// Headers of the caller's that may follow a redirect to another origin: they
// say what the caller wants, never who it is. Every other header of the
// caller's (a key, a token, a cookie) is dropped on the way, and a redirect
// from https to http is refused outright while any of them is there.
bool followsAcrossOrigins(std::string_view header);

struct HttpAnswer {
  // Non-empty when no answer came back; the other fields are then unset.
  std::string error;
  int status = 0;
  std::string body;
  // Raw header values, absent when the server sent none.
  std::optional<std::string> contentType;
  std::optional<std::string> location;
};

// Sends on the thread-default main context and calls `done` there, exactly
// once (synchronously when the address cannot be parsed).
void sendHttp(HttpCall call, std::function<void(HttpAnswer)> done);

}  // namespace folium
