#pragma once

#include "net_rules.h"

#include <gio/gio.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace folium {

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
};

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
