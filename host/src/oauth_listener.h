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

// What one request to the port means for the sign-in waiting for `state`.
enum class Redirect { NotOurs, SignedIn, Cancelled };

// A redirect ends the wait only when its query carries exactly one `state`
// parameter equal to `expectedState` and a parameter named exactly `code`
// (signed in) or `error` (cancelled); names and values are percent-decoded.
// Anything else, from whichever local program or web page sent it, is not
// ours: it gets a 404 and the wait goes on.
Redirect classifyRedirect(std::string_view query, std::string_view expectedState);

// The bytes that answer a redirect carrying "code=" (signed in) or "error=".
std::string signInReply(bool signedIn);

// Every other request to the port (a page icon, say) gets this and the wait goes on.
inline constexpr std::string_view kNotFoundReply =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Blocks until the redirect for `expectedState` arrives or the deadline
// passes; always closes `listener`.
Outcome waitForRedirect(int listener, SteadyTime deadline, std::string expectedState);

}  // namespace folium
