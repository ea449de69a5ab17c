#pragma once

#include "outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace folium {

// Which addresses a command may reach. Uploads carry whole recordings, so
// they never travel in clear text.
enum class AddressRule { HttpOrHttps, HttpsOnly };

inline constexpr char kBadUrl[] = "URL non valido";
inline constexpr char kBadMethod[] = "invalid HTTP method";
inline constexpr char kOctetStream[] = "application/octet-stream";

// Exact, lower-case scheme prefix: "HTTPS://" is refused on purpose, so the
// front end cannot pass addresses it has not normalised.
bool addressAllowed(std::string_view url, AddressRule rule);

// The method upper-cased (ASCII only), or nothing when it is not an HTTP token.
std::optional<std::string> normalizeMethod(std::string_view method);

bool isHttpToken(std::string_view text);

// Bytes 0x20..0x7E and tab: what a header value must be for the front end to
// read it as text.
bool isVisibleAscii(std::string_view text);

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Reads the `headers` argument ([[name, value], ...]). A malformed list
// answers the argument error of `command`; a name that is not a token or a
// value with a line break answers "invalid HTTP header name/value".
std::optional<std::string> readHeaders(const std::string& command, const Json& headers, HeaderList& out);

// Each broken sequence becomes one U+FFFD, as the Unicode standard
// recommends, so a body always reaches the page as text.
std::string utf8Lossy(std::string_view bytes);

// Every address in `text` loses its query and fragment ("?…"): a key, a
// token or an e-mail address can travel there, and error texts are shown
// and logged.
std::string redactQueries(std::string_view text);

// The registered reason phrase of an HTTP status, or "<unknown status code>".
std::string_view reasonPhrase(int status);

}  // namespace folium
