/*
 * Stateless checks and conversions used by the network commands. They decide which URL schemes an
 * address may use and whether a method or header list is well formed. They also turn raw bytes
 * into displayable text, cut query strings out of error messages, and name status codes. Each
 * function takes a view or JSON value and returns either a verdict or a new string, leaving its
 * input untouched.
 */
#include "net_rules.h"

#include <cstdint>

namespace folium {

bool addressAllowed(std::string_view url, AddressRule rule) {
  if (url.starts_with("https://")) return true;
  return rule == AddressRule::HttpOrHttps && url.starts_with("http://");
}

// A token is one or more letters, digits or listed punctuation marks. For example, "X-Api-Key"
// passes, while "Bad Name" fails at the space and "" fails at once.
bool isHttpToken(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// Only a–z are folded. Non-ASCII bytes reach isHttpToken unchanged and are refused there, as are
// "" and "GET X".
std::optional<std::string> normalizeMethod(std::string_view method) {
  std::string upper(method);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (!isHttpToken(upper)) return std::nullopt;
  return upper;
}

// Tab and 0x20–0x7E only. An empty string passes.
bool isVisibleAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

namespace {

// Field values may hold any byte but controls (tab aside); a line break
// would let a value smuggle in a header of its own.
bool isFieldValue(std::string_view text) {
  // Unlike isVisibleAscii, bytes from 0x80 up pass, so UTF-8 values are allowed; only controls
  // other than tab, and DEL, are refused.
  for (unsigned char c : text) {
    if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> readHeaders(const std::string& command, const Json& headers, HeaderList& out) {
  // `out` is cleared first. On an error return it still holds the pairs accepted before the bad
  // one.
  out.clear();
  const std::string malformed =
      "command " + command + ": argument `headers` must be an array of [name, value] pairs of strings";
  if (!headers.is_array()) return malformed;
  for (const Json& pair : headers) {
    // Each entry must be a two-string array. For example, [["Accept","x"],["A"]] fails on the
    // second entry with `malformed`.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return malformed;
    const auto& name = pair[0].get_ref<const std::string&>();
    const auto& value = pair[1].get_ref<const std::string&>();
    if (!isHttpToken(name)) return std::string("invalid HTTP header name");
    if (!isFieldValue(value)) return std::string("invalid HTTP header value");
    // Order and duplicate names are kept as given.
    out.emplace_back(name, value);
  }
  return std::nullopt;
}

// Copies well-formed UTF-8 unchanged and appends kReplacement for each invalid stretch.
std::string utf8Lossy(std::string_view bytes) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  const size_t n = bytes.size();
  auto at = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
  while (i < n) {
    uint8_t b = at(i);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    size_t length = 0;
    // `low` and `high` bound only the second byte of a sequence; every later byte must be in
    // 0x80–0xBF.
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;   // overlong
      if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;   // overlong
      if (b == 0xF4) high = 0x8F;  // past U+10FFFF
    }
    // `good` counts the accepted bytes of the sequence. A lead byte with no length (0x80–0xC1,
    // 0xF5–0xFF) starts at zero.
    size_t good = length == 0 ? 0 : 1;
    // The loop also stops at the end of input, so a sequence cut short at the end yields one
    // replacement.
    while (good > 0 && good < length && i + good < n) {
      uint8_t c = at(i + good);
      bool ok = good == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
      if (!ok) break;
      ++good;
    }
    if (length != 0 && good == length) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out += kReplacement;
      // For E2 82 41, good reaches 2, so one replacement is emitted, two bytes are skipped, and
      // 'A' is then copied. For ED A0 80, A0 is above 0x9F, so the sequence advances by 1; A0 and
      // 80 then get one replacement each, three in all.
      i += good == 0 ? 1 : good;
    }
  }
  return out;
}

// Keeps the scheme, host and path of each address in `text` and cuts everything from its first ?
// or # on.
std::string redactQueries(std::string_view text) {
  auto isSchemeChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.';
  };
  auto endsAddress = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'' || c == '<' || c == '>';
  };
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t mark = text.find("://", i);
    if (mark == std::string_view::npos) break;
    // Only a scheme right before "://" makes an address.
    if (mark == 0 || !isSchemeChar(text[mark - 1])) {
      out.append(text.substr(i, mark + 3 - i));
      i = mark + 3;
      continue;
    }
    size_t end = mark + 3;
    while (end < text.size() && !endsAddress(text[end])) ++end;
    std::string_view address = text.substr(mark + 3, end - mark - 3);
    out.append(text.substr(i, mark + 3 - i));
    size_t cut = address.find_first_of("?#");
    if (cut == std::string_view::npos) {
      out.append(address);
    } else {
      out.append(address.substr(0, cut));
      out += address[cut] == '?' ? "?\u2026" : "#\u2026";
    }
    i = end;
  }
  // Copies whatever follows the last address, or the whole text when it holds no "://".
  if (i < text.size()) out.append(text.substr(i));
  return out;
}

// Unlisted codes such as 418 yield "<unknown status code>", which fetchUrl then puts in its error
// text.
std::string_view reasonPhrase(int status) {
  // The registered codes and their phrases; anything else is unknown.
  switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 102: return "Processing";
    case 103: return "Early Hints";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non-Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 207: return "Multi-Status";
    case 208: return "Already Reported";
    case 226: return "IM Used";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 305: return "Use Proxy";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 421: return "Misdirected Request";
    case 422: return "Unprocessable Content";
    case 423: return "Locked";
    case 424: return "Failed Dependency";
    case 425: return "Too Early";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    case 506: return "Variant Also Negotiates";
    case 507: return "Insufficient Storage";
    case 508: return "Loop Detected";
    case 510: return "Not Extended";
    case 511: return "Network Authentication Required";
    default: return "<unknown status code>";
  }
}

}  // namespace folium
