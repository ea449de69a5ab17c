/*
 * Tests the pure helpers in net_rules: scheme checks on addresses, HTTP method normalisation,
 * header-list parsing, the visible-ASCII check, lossy UTF-8 repair, redaction of queries in texts,
 * and status reason phrases. Each test runs a table of cases and streams the input into every
 * expectation, so a failure names its case. The tests share no state.
 */
#include "net_rules.h"

#include <gtest/gtest.h>

namespace folium {
namespace {

TEST(NetRules, AddressPrefixIsExactAndLowerCase) {
  const struct {
    const char* url;
    bool web;
    bool httpsOnly;
  } cases[] = {
      {"https://example.org/a", true, true},  {"http://example.org/a", true, false},
      {"HTTPS://example.org/", false, false}, {"Http://example.org/", false, false},
      {"ftp://example.org/", false, false},   {" https://example.org/", false, false},
      {"https:/example.org/", false, false},  {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(addressAllowed(c.url, AddressRule::HttpOrHttps), c.web) << c.url;
    EXPECT_EQ(addressAllowed(c.url, AddressRule::HttpsOnly), c.httpsOnly) << c.url;
  }
}

// A method is accepted only if every byte is a token character: letters, digits or the listed
// symbols, which are then upper-cased. A space, CR LF, a non-ASCII byte, a slash, parentheses or
// an empty string gives nullopt.
TEST(NetRules, MethodsAreUpperCasedTokens) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"post", "POST"},     {"pAtCh", "PATCH"},   {"GET", "GET"},         {"m-search", "M-SEARCH"},
      {"x!#$%&'*+.^_`|~1", "X!#$%&'*+.^_`|~1"},   {"GE T", std::nullopt}, {"", std::nullopt},
      {"GET\r\n", std::nullopt}, {"G\xC3\x89T", std::nullopt}, {"GET/", std::nullopt}, {"(GET)", std::nullopt},
  };
  for (const auto& [method, expected] : cases) EXPECT_EQ(normalizeMethod(method), expected) << method;
}

TEST(NetRules, HeaderListsAreReadInOrderOrRefused) {
  HeaderList out;
  // Success is reported as nullopt. The pairs land in out in input order, keeping duplicate names
  // and empty values.
  EXPECT_EQ(readHeaders("http_request", Json::parse(R"([["X-A","1"],["Accept","*/*"],["X-A",""]])"), out),
            std::nullopt);
  EXPECT_EQ(out, (HeaderList{{"X-A", "1"}, {"Accept", "*/*"}, {"X-A", ""}}));

  // The command name passed to readHeaders is placed into this message, so "http_binary" below
  // must match it.
  const std::string malformed =
      "command http_binary: argument `headers` must be an array of [name, value] pairs of strings";
  // Anything that is not an array of two-string arrays gets the shape message. A bad name (space
  // or empty) or a bad value (CR LF or NUL) gets its own shorter message.
  const std::pair<const char*, std::string> refused[] = {
      {R"([["X-A"]])", malformed},
      {R"([["X-A","1","2"]])", malformed},
      {R"([["X-A",1]])", malformed},
      {R"([{"X-A":"1"}])", malformed},
      {R"(["X-A: 1"])", malformed},
      {R"({"X-A":"1"})", malformed},
      {R"([["Bad Name","1"]])", "invalid HTTP header name"},
      {R"([["","1"]])", "invalid HTTP header name"},
      {R"([["X-A","1\r\nX-Injected: 2"]])", "invalid HTTP header value"},
      {R"([["X-A","nul\u0000"]])", "invalid HTTP header value"},
  };
  for (const auto& [json, error] : refused) {
    EXPECT_EQ(readHeaders("http_binary", Json::parse(json), out), error) << json;
  }
}

// The empty string passes. Tab and printable ASCII pass, while bytes above 0x7E, DEL and newline
// fail.
TEST(NetRules, VisibleAsciiIsPrintableTextAndTab) {
  EXPECT_TRUE(isVisibleAscii(""));
  EXPECT_TRUE(isVisibleAscii("text/html; charset=utf-8\t~"));
  EXPECT_FALSE(isVisibleAscii("caf\xC3\xA9"));
  EXPECT_FALSE(isVisibleAscii("a\x7F"));
  EXPECT_FALSE(isVisibleAscii("a\nb"));
}

// Well-formed multibyte text passes unchanged. A truncated but otherwise valid prefix yields a
// single replacement, while each byte that can never start or continue a valid sequence yields its
// own.
TEST(NetRules, BrokenUtf8BecomesOneReplacementPerBrokenSequence) {
  const std::string fffd = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"a\xFF" "b", "a" + fffd + "b"},
      {"\xE2\x82z", fffd + "z"},                 // truncated three-byte sequence: one replacement
      {"\xE2\x82", fffd},                        // truncated at the very end
      {"\xC0\xAF", fffd + fffd},                 // overlong lead bytes are never valid
      {"\xE0\x80\xAF", fffd + fffd + fffd},      // overlong three-byte form
      {"\xED\xA0\x80", fffd + fffd + fffd},      // surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"\xF0\x9F\x98", fffd},
      {"\x80\x80", fffd + fffd},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(utf8Lossy(in), out) << in;
}

TEST(NetRules, AddressesInTextsLoseQueryAndFragment) {
  const std::pair<const char*, const char*> cases[] = {
      {"no address here", "no address here"},
      {"https://api.example.org/v1?key=SEGRETO", "https://api.example.org/v1?\u2026"},
      {"failed for https://h/p?mail=a@b.it&x=1 (refused)", "failed for https://h/p?\u2026 (refused)"},
      {"\"http://h/?k=1\" and <http://g/#token=2>", "\"http://h/?\u2026\" and <http://g/#\u2026>"},
      {"ws://h/x?y=1#z", "ws://h/x?\u2026"},
      {"plain http://h/path stays", "plain http://h/path stays"},
      {"://odd?x=1 is not an address", "://odd?x=1 is not an address"},
      {"two: http://a/?1 http://b/?2", "two: http://a/?\u2026 http://b/?\u2026"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(redactQueries(in), out) << in;
}

// Codes 418, 599 and 0 fall back to the placeholder phrase, as any code missing from the table
// would.
TEST(NetRules, ReasonPhrasesOfRegisteredCodesOnly) {
  const std::pair<int, const char*> cases[] = {
      {200, "OK"},           {404, "Not Found"},          {418, "<unknown status code>"},
      {429, "Too Many Requests"}, {503, "Service Unavailable"}, {599, "<unknown status code>"},
      {0, "<unknown status code>"}, {308, "Permanent Redirect"},
  };
  for (const auto& [status, phrase] : cases) EXPECT_EQ(reasonPhrase(status), phrase) << status;
}

}  // namespace
}  // namespace folium
