#pragma once

#include "command_table.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace folium {

// The browser's redirect after a sign-in lands on a loopback port that the
// host opens (oauth_listen) and then watches (oauth_wait).
void registerOAuthCommands(CommandTable& table);

using SteadyTime = std::chrono::steady_clock::time_point;

// When a wait that starts at `now` gives up: the caller's seconds held to
// 10..900, so a browser that never comes back cannot hold the worker forever.
SteadyTime waitDeadline(SteadyTime now, std::uint64_t timeoutSecs);

// The query of the request target in one raw request ("" when none).
std::string redirectQuery(std::string_view request);

// The bytes that answer a redirect carrying "code=" (signed in) or "error=".
std::string signInReply(bool signedIn);

// Every other request to the port (a page icon, say) gets this and the wait goes on.
inline constexpr std::string_view kNotFoundReply =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Blocks until a redirect arrives or the deadline passes; always closes `listener`.
Outcome waitForRedirect(int listener, SteadyTime deadline);

}  // namespace folium
