/*
 * Runs the network commands against a LoopbackServer and checks both what the server received and
 * what the caller gets back, with MainLoopTest's call driving the main loop until each answer
 * arrives. The /echo path answers with the raw request it saw, so echoed() turns an answer back
 * into request text for checks on headers, method and body. server.connections() shows whether a
 * refused call ever reached the network. NetOverTls repeats the checks over HTTPS, trusting a test
 * certificate through NetOptions, and sendHttp is called directly where a test needs a short
 * deadline or idle limit.
 */
#include "net_commands.h"

#include "base64.h"
#include "net_http.h"
#include "net_test_support.h"
#include "test_support.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace folium::test {
namespace {

using namespace std::chrono_literals;

// An empty header list, which http_request and http_binary need when no headers are sent.
Json noHeaders() { return Json::array(); }

// Decodes a base64 field and fails the test when it is not valid.
std::string decoded(const Json& base64) {
  std::string bytes, error;
  EXPECT_TRUE(base64Decode(base64.get<std::string>(), bytes, error)) << error;
  return bytes;
}

// The request as the server saw it, from the body of an /echo answer.
std::string echoed(const Outcome& out) {
  // A failure becomes text so the comparison using it shows the error; answers with a base64 field
  // are decoded, and http_request answers give their text body.
  if (!out.ok) return "error: " + out.error;
  if (out.value.contains("base64")) return decoded(out.value["base64"]);
  return out.value["body"].get<std::string>();
}

// A port on which nothing listens.
int closedPort() {
  // Binding to port 0 lets the system pick a free loopback port; reading it back and then closing
  // the socket leaves a port where connections are refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

class NetCommands : public MainLoopTest {
 protected:
  // Registered with default options, so these tests use plain HTTP to the loopback server.
  NetCommands() { registerNetCommands(table); }

  // Always sends all four arguments, with a null body unless one is given.
  Outcome request(const std::string& method, const std::string& path, Json headers = noHeaders(),
                  Json body = nullptr) {
    return call("http_request", {{"method", method}, {"url", server.url(path)}, {"headers", headers}, {"body", body}});
  }
  Outcome binary(const std::string& path, Json bodyBase64 = nullptr) {
    return call("http_binary",
                {{"method", "POST"}, {"url", server.url(path)}, {"headers", noHeaders()}, {"bodyBase64", bodyBase64}});
  }

  LoopbackServer server;
  TempDir dir;
};

TEST_F(NetCommands, AddressesOutsideTheRuleAreRefusedBeforeAnythingIsSent) {
  spit(dir / "clip.wav", "RIFF");
  const std::string hostPort = server.url("").substr(7);  // "127.0.0.1:port"
  // Another scheme, an upper- or mixed-case scheme, a bare scheme, an embedded NUL and a file
  // address are all refused; http_upload_file refuses even this plain-http loopback address, which
  // the other commands accept.
  const std::pair<const char*, Json> cases[] = {
      {"fetch_url", {{"url", "ftp://" + hostPort + "/text"}}},
      {"fetch_url", {{"url", "HTTPS://" + hostPort + "/text"}}},
      {"fetch_url", {{"url", "http://"}}},
      {"fetch_url", {{"url", server.url("/text") + std::string("\0.evil", 6)}}},
      {"http_request", {{"method", "GET"}, {"url", "Http://" + hostPort + "/echo"}, {"headers", noHeaders()}}},
      {"http_binary", {{"method", "GET"}, {"url", "file:///etc/hostname"}, {"headers", noHeaders()}}},
      {"http_upload_file",
       {{"method", "POST"}, {"url", server.url("/echo")}, {"headers", noHeaders()}, {"path", dir / "clip.wav"}}},
  };
  for (const auto& [command, args] : cases) {
    EXPECT_EQ(call(command, args).error, "URL non valido") << command << " " << args.dump();
  }
  // No connection at all, so every refusal happened before anything was sent.
  EXPECT_EQ(server.connections(), 0);
}

// fetch_url answers content_type and a base64 body only for a 2xx after following redirects. Any
// other final status, 304 included, fails with "HTTP", the code and its reason phrase, or
// "<unknown status code>" for a code like 599 that has none.
TEST_F(NetCommands, FetchAnswersSuccessesAndNamesEveryOtherStatus) {
  Outcome text = call("fetch_url", {{"url", server.url("/text?q=1")}});
  ASSERT_TRUE(text.ok) << text.error;
  EXPECT_EQ(text.value, Json({{"content_type", "text/plain; charset=utf-8"}, {"base64", base64Encode("ciao, mondo")}}));

  // Redirects are followed; any 2xx counts as success.
  EXPECT_EQ(decoded(call("fetch_url", {{"url", server.url("/redirect")}}).value["base64"]), "ciao, mondo");
  EXPECT_TRUE(call("fetch_url", {{"url", server.url("/status/299")}}).ok);

  const std::pair<const char*, const char*> failures[] = {
      {"/missing", "HTTP 404 Not Found"},
      {"/status/503", "HTTP 503 Service Unavailable"},
      {"/status/599", "HTTP 599 <unknown status code>"},
      {"/status/304", "HTTP 304 Not Modified"},
  };
  for (const auto& [path, error] : failures) {
    EXPECT_EQ(call("fetch_url", {{"url", server.url(path)}}).error, error) << path;
  }
}

// http_request answers every status as a value, with the body read lossily as UTF-8 (bad bytes
// become U+FFFD) and the Location header or null; redirects are followed, so /redirect shows only
// the final 200.
TEST_F(NetCommands, RequestsAnswerEveryStatusWithLossyTextAndLocation) {
  const struct {
    const char* path;
    Json answer;
  } cases[] = {
      {"/missing", {{"status", 404}, {"body", "niente"}, {"location", nullptr}}},
      {"/created", {{"status", 201}, {"body", ""}, {"location", "/things/7"}}},
      {"/redirect", {{"status", 200}, {"body", "ciao, mondo"}, {"location", nullptr}}},
      {"/bad-utf8", {{"status", 200}, {"body", "a\uFFFDb\uFFFDz"}, {"location", nullptr}}},
  };
  for (const auto& c : cases) {
    Outcome out = request("GET", c.path);
    EXPECT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.value, c.answer) << c.path;
  }
}

// fetch_url sends one user agent, and http_request and http_binary another; the first and last
// positions of "User-Agent:" must match, so each request carries exactly one.
TEST_F(NetCommands, EachCommandIdentifiesItselfWithItsUserAgent) {
  const std::string fetchAgent = "\r\nUser-Agent: Folium/0.1 (thesis writing app)\r\n";
  const std::string requestAgent = "\r\nUser-Agent: Folium (thesis writing app)\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {echoed(call("fetch_url", {{"url", server.url("/echo")}})), fetchAgent},
      {echoed(request("GET", "/echo")), requestAgent},
      {echoed(binary("/echo")), requestAgent},
  };
  for (const auto& [seen, agent] : cases) {
    EXPECT_NE(seen.find(agent), std::string::npos) << seen;
    EXPECT_EQ(seen.find("User-Agent:"), seen.rfind("User-Agent:")) << "one user agent only: " << seen;
  }
}

// Methods are upper-cased before sending. A method with a space, an empty one, one with a line
// break or one with a non-ASCII letter is refused before any connection, as the unchanged count
// shows.
TEST_F(NetCommands, MethodsAreUpperCasedOrRefused) {
  EXPECT_TRUE(echoed(request("post", "/echo")).starts_with("POST /echo HTTP/1.1\r\n"));
  EXPECT_TRUE(echoed(request("pAtCh", "/echo")).starts_with("PATCH /echo HTTP/1.1\r\n"));
  int before = server.connections();
  for (const char* method : {"GE T", "", "GET\r\nX: 1", "G\xC3\x89T"}) {
    EXPECT_EQ(request(method, "/echo").error, "invalid HTTP method") << method;
    EXPECT_EQ(call("http_binary", {{"method", method}, {"url", server.url("/echo")}, {"headers", noHeaders()}}).error,
              "invalid HTTP method")
        << method;
  }
  EXPECT_EQ(server.connections(), before);
}

TEST_F(NetCommands, CallerHeadersArriveWithTheirRepeatsInOrder) {
  // Headers are a list of pairs, not an object, so a name can repeat, and they are sent in the
  // order given.
  std::string seen = echoed(request("GET", "/echo",
                                    Json::parse(R"([["X-Trace","1"],["Accept","text/csv"],["X-Other","a"],
                                                    ["X-Trace","2"],["Accept","application/json"]])")));
  // Fields of one name keep their order, which is the order HTTP gives meaning to.
  size_t first = seen.find("\r\nX-Trace: 1\r\n"), second = seen.find("\r\nX-Trace: 2\r\n");
  EXPECT_NE(first, std::string::npos) << seen;
  EXPECT_NE(second, std::string::npos) << seen;
  EXPECT_LT(first, second);
  size_t csv = seen.find("\r\nAccept: text/csv\r\n"), json = seen.find("\r\nAccept: application/json\r\n");
  EXPECT_NE(csv, std::string::npos) << seen;
  EXPECT_NE(json, std::string::npos) << seen;
  EXPECT_LT(csv, json);
  EXPECT_NE(seen.find("\r\nX-Other: a\r\n"), std::string::npos) << seen;
}

// Each argument fault ends the call before anything is sent: a pair of one item, a value holding
// CR LF, headers given as a string, and base64 the decoder rejects.
TEST_F(NetCommands, MalformedHeadersAndBadBase64StopTheRequest) {
  EXPECT_EQ(request("GET", "/echo", Json::parse(R"([["X-A"]])")).error,
            "command http_request: argument `headers` must be an array of [name, value] pairs of strings");
  EXPECT_EQ(request("GET", "/echo", Json::parse(R"([["X-A","1\r\nX-B: 2"]])")).error, "invalid HTTP header value");
  EXPECT_EQ(call("http_request", {{"method", "GET"}, {"url", server.url("/echo")}, {"headers", "X-A: 1"}}).error,
            "command http_request: argument `headers` must be an array");

  std::string bytes, decoderMessage;
  // The expected text comes from base64Decode itself, so the command must pass the decoder's
  // message on word for word.
  ASSERT_FALSE(base64Decode("QUJD*Q==", bytes, decoderMessage));
  EXPECT_EQ(binary("/echo", "QUJD*Q==").error, decoderMessage);
  EXPECT_EQ(server.connections(), 0);
}

// A text body goes out as its UTF-8 bytes ("héllo" is 6 bytes) with only the caller's
// Content-Type; a base64 body goes out as the decoded raw bytes, NULs included; a null body sends
// nothing after the blank line.
TEST_F(NetCommands, BodiesTravelAsGiven) {
  std::string text = echoed(request("PUT", "/echo", Json::parse(R"([["Content-Type","text/plain"]])"), "h\u00e9llo"));
  EXPECT_NE(text.find("\r\nContent-Length: 6\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Content-Type:"), text.rfind("Content-Type:")) << "no content type of the host's own";
  EXPECT_TRUE(text.ends_with("\r\n\r\nh\u00e9llo")) << text;

  std::string raw("\x00\xFF\x10 ok", 6);
  std::string bytes = echoed(binary("/echo", base64Encode(raw)));
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n" + raw)) << bytes;

  EXPECT_TRUE(echoed(request("GET", "/echo")).ends_with("\r\n\r\n")) << "no body when body is null";
}

// http_binary answers status, content_type and the bytes as base64. Content types are passed on as
// given, fall back to application/octet-stream when missing or for the /latin1-type answer, and
// stay empty when the server sends an empty one.
TEST_F(NetCommands, BinaryAnswersCarryBytesAndAReadableContentType) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  const struct {
    const char* path;
    const char* contentType;
  } cases[] = {
      {"/bytes", "application/octet-stream"},  // none sent
      {"/latin1-type", "application/octet-stream"},
      {"/empty-type", ""},
      {"/text", "text/plain; charset=utf-8"},
  };
  for (const auto& c : cases) {
    Outcome out = call("http_binary", {{"method", "GET"}, {"url", server.url(c.path)}, {"headers", noHeaders()}});
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.value["status"], 200);
    EXPECT_EQ(out.value["content_type"], c.contentType) << c.path;
  }
  // All 256 byte values must survive the trip through base64.
  EXPECT_EQ(decoded(binary("/bytes").value["base64"]), all);
  EXPECT_EQ(binary("/missing").value["status"], 404);
}

// A refused connection gives an error starting "error sending request: " that leaves out the URL's
// query, so values carried there never reach the error text.
TEST_F(NetCommands, TransportFailuresSayErrorSendingRequestWithoutTheQuery) {
  const std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/v1?key=SEGRETO&mail=ada%40example.org";
  const std::pair<const char*, Json> cases[] = {
      {"fetch_url", {{"url", url}}},
      {"http_request", {{"method", "GET"}, {"url", url}, {"headers", noHeaders()}}},
      {"http_binary", {{"method", "GET"}, {"url", url}, {"headers", noHeaders()}}},
  };
  for (const auto& [command, args] : cases) {
    Outcome out = call(command, args);
    EXPECT_TRUE(out.error.starts_with("error sending request: ")) << out.error;
    EXPECT_EQ(out.error.find("SEGRETO"), std::string::npos) << out.error;
    EXPECT_EQ(out.error.find("example.org"), std::string::npos) << out.error;
  }
}

// sendHttp is called directly with a 200 ms deadline; /stall never answers, so the call ends with
// a timeout, and the loop is iterated by hand until the callback fires.
TEST_F(NetCommands, AnAnswerThatNeverComesEndsAtTheDeadline) {
  std::optional<HttpAnswer> answer;
  HttpCall slow{"GET", server.url("/stall"), {}, std::nullopt, "t", 200ms, nullptr};
  sendHttp(slow, [&](HttpAnswer a) { answer = std::move(a); });
  while (!answer) g_main_context_iteration(context_, TRUE);
  EXPECT_EQ(answer->error, "error sending request: operation timed out");
}

// The cap applies to both Content-Length and chunked answers: exactly maxBytes passes and one byte
// more fails. Without maxBytes, fetch_url and http_request stop at 20 MB and http_binary at 50 MB;
// the message gives the cap in bytes, or in MB as for 1 << 20.
TEST_F(NetCommands, AnswersAreHeldToACapTheCallerMayRaise) {
  const struct {
    const char* command;
    const char* path;
    Json maxBytes;
    const char* error;  // "" when the answer comes whole
    size_t size;
  } cases[] = {
      {"fetch_url", "/sized/1000", 1000, "", 1000},
      {"fetch_url", "/sized/1001", 1000, "answer too large: more than 1000 bytes", 0},
      {"fetch_url", "/chunked/1000", 1000, "", 1000},
      {"fetch_url", "/chunked/1001", 1000, "answer too large: more than 1000 bytes", 0},
      {"fetch_url", "/flood", nullptr, "answer too large: more than 20 MB", 0},
      {"fetch_url", "/flood", 1 << 20, "answer too large: more than 1 MB", 0},
      {"http_request", "/sized/1001", 1000, "answer too large: more than 1000 bytes", 0},
      {"http_request", "/flood", nullptr, "answer too large: more than 20 MB", 0},
      {"http_binary", "/chunked/70000", 65536, "answer too large: more than 65536 bytes", 0},
      {"http_binary", "/flood", nullptr, "answer too large: more than 50 MB", 0},
      // Raised for a known large download, past what the command takes unasked.
      {"fetch_url", "/sized/21000000", 21000000, "", 21000000},
  };
  for (const auto& c : cases) {
    // A null maxBytes means none was given, so the command's default applies.
    Json args = {{"url", server.url(c.path)}, {"maxBytes", c.maxBytes}};
    if (c.command != std::string("fetch_url")) {
      args["method"] = "GET";
      args["headers"] = noHeaders();
    }
    Outcome out = call(c.command, args);
    EXPECT_EQ(out.error, c.error) << c.command << " " << c.path;
    if (out.ok) {
      const size_t got = out.value.contains("base64") ? decoded(out.value["base64"]).size()
                                                      : out.value["body"].get<std::string>().size();
      EXPECT_EQ(got, c.size) << c.command << " " << c.path;
    }
  }
}

// maxBytes must be an integer from 1 to 536870912; zero, negatives, fractions, larger values and
// strings are refused before any connection.
TEST_F(NetCommands, MaxBytesIsAWholeNumberUpToTheHardLimit) {
  const std::string error = "argument `maxBytes` must be a whole number from 1 to 536870912";
  for (const Json& maxBytes : {Json(0), Json(-1), Json(1.5), Json(536870913), Json(1e12)}) {
    EXPECT_EQ(call("fetch_url", {{"url", server.url("/text")}, {"maxBytes", maxBytes}}).error, "command fetch_url: " + error)
        << maxBytes;
    EXPECT_EQ(call("http_binary", {{"method", "GET"}, {"url", server.url("/text")}, {"headers", noHeaders()},
                                   {"maxBytes", maxBytes}})
                  .error,
              "command http_binary: " + error)
        << maxBytes;
  }
  EXPECT_EQ(call("fetch_url", {{"url", server.url("/text")}, {"maxBytes", "10"}}).error,
            "command fetch_url: argument `maxBytes` must be a number");
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(NetCommands, AnAnswerThatStopsHalfwayEndsAtTheIdleLimit) {
  std::optional<HttpAnswer> answer;
  // With the deadline field at zero and an idle limit of 200 ms, /drip sends part of an answer and
  // then goes quiet, so the idle limit is what ends the call.
  HttpCall drip{"GET", server.url("/drip"), {}, std::nullopt, "t", std::chrono::milliseconds{0}, nullptr, 200ms};
  sendHttp(drip, [&](HttpAnswer a) { answer = std::move(a); });
  while (!answer) g_main_context_iteration(context_, TRUE);
  EXPECT_EQ(answer->error, "error sending request: no data for 200 ms");
}

// The key headers (X-Api-Key, Authorization and a subscription key) follow redirects only within
// the first URL's origin. Another port, another host, or a 307 to another origin drops them, and
// once dropped they stay dropped even when the chain returns to the first origin; Accept and
// Accept-Language always follow.
TEST_F(NetCommands, RedirectsCarryTheCallersHeadersOnlyWithinTheirOrigin) {
  LoopbackServer other;
  const Json headers = Json::parse(R"([["X-Api-Key","k-1"],["Authorization","Bearer t-2"],
      ["Ocp-Apim-Subscription-Key","s-3"],["Accept","text/csv"],["Accept-Language","it"]])");
  const struct {
    const char* what;
    std::string url;
    bool keys;  // whether the keys arrive where the redirect leads
  } cases[] = {
      {"same origin", server.url("/goto?to=/echo"), true},
      {"same origin, absolute", server.url("/goto?to=" + server.url("/echo")), true},
      {"another port", server.url("/goto?to=" + other.url("/echo")), false},
      {"another host", server.url("/goto?to=http://localhost:" + other.url("/echo").substr(17)), false},
      {"another origin by 307", server.url("/goto?status=307&to=" + other.url("/echo")), false},
      {"back to the first origin", server.url("/goto?to=" + other.url("/goto?to=" + server.url("/echo"))), false},
  };
  for (const auto& c : cases) {
    const std::string seen = echoed(call("http_request", {{"method", "GET"}, {"url", c.url}, {"headers", headers}}));
    EXPECT_TRUE(seen.starts_with("GET /echo HTTP/1.1\r\n")) << c.what << ": " << seen;
    for (const char* key : {"\r\nX-Api-Key: k-1\r\n", "\r\nAuthorization: Bearer t-2\r\n",
                            "\r\nOcp-Apim-Subscription-Key: s-3\r\n"}) {
      EXPECT_EQ(seen.find(key) != std::string::npos, c.keys) << c.what << ": " << key << " in " << seen;
    }
    // What the caller wants, never who it is, follows anywhere.
    EXPECT_NE(seen.find("\r\nAccept: text/csv\r\n"), std::string::npos) << c.what << ": " << seen;
    EXPECT_NE(seen.find("\r\nAccept-Language: it\r\n"), std::string::npos) << c.what << ": " << seen;
  }
}

// 301, 302 and 303 turn POST into GET and drop the body and its Content-Type, and 303 does the
// same to PUT. 307 and 308 keep method and body, and 302 keeps a PUT.
TEST_F(NetCommands, RedirectsChangeTheMethodAsBrowsersDo) {
  const struct {
    int status;
    const char* method;
    const char* sent;
    bool body;
  } cases[] = {
      {301, "POST", "GET", false}, {302, "POST", "GET", false}, {303, "POST", "GET", false},
      {303, "PUT", "GET", false},  {307, "POST", "POST", true}, {308, "PUT", "PUT", true},
      {302, "PUT", "PUT", true},
  };
  for (const auto& c : cases) {
    const std::string url = server.url("/goto?status=" + std::to_string(c.status) + "&to=/echo");
    const std::string seen = echoed(call("http_request", {{"method", c.method}, {"url", url},
                                                          {"headers", Json::parse(R"([["Content-Type","text/plain"]])")},
                                                          {"body", "corpo"}}));
    EXPECT_TRUE(seen.starts_with(std::string(c.sent) + " /echo HTTP/1.1\r\n")) << c.status << " " << c.method << ": " << seen;
    EXPECT_EQ(seen.ends_with("\r\n\r\ncorpo"), c.body) << c.status << " " << c.method << ": " << seen;
    EXPECT_EQ(seen.find("Content-Type: text/plain") != std::string::npos, c.body) << c.status << " " << c.method;
  }
  // A redirect loop and a redirect to a non-web scheme each end with their own error.
  EXPECT_EQ(call("fetch_url", {{"url", server.url("/loop")}}).error, "error sending request: too many redirects");
  EXPECT_EQ(call("fetch_url", {{"url", server.url("/goto?to=ftp://127.0.0.1/x")}}).error,
            "error sending request: invalid redirect address");
}

// HTTPS on the loopback with a certificate made for 127.0.0.1, trusted only
// where a test says so.
class NetOverTls : public MainLoopTest {
 protected:
  // The certificate is declared before server, so it is loaded first; the same file becomes the
  // trust database given in NetOptions, so only this table trusts the server. Both objects are
  // released in the destructor.
  NetOverTls()
      : certificate_(g_tls_certificate_new_from_file(FOLIUM_TEST_CERT, nullptr)),
        trust_(g_tls_file_database_new(FOLIUM_TEST_CERT, nullptr)),
        server(certificate_) {
    registerNetCommands(table, NetOptions{trust_});
  }
  ~NetOverTls() override {
    g_object_unref(trust_);
    g_object_unref(certificate_);
  }

  GTlsCertificate* certificate_;
  GTlsDatabase* trust_;
  LoopbackServer server;
  TempDir dir;
};

// The upload sends the file's exact bytes with their length, upper-cases the method and keeps
// repeated headers in order; the answer has the same status, body and location form as
// http_request.
TEST_F(NetOverTls, UploadSendsTheFileWithItsLength) {
  std::string recording("RIFF\x00\x01\xFE\xFF data", 14);
  spit(dir / "clip.wav", recording);
  Outcome out = call("http_upload_file", {{"method", "put"},
                                          {"url", server.url("/echo?token=t")},
                                          {"headers", Json::parse(R"([["X-Upload","1"],["X-Upload","2"]])")},
                                          {"path", dir / "clip.wav"}});
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.value["status"], 200);
  EXPECT_TRUE(out.value["location"].is_null());
  // The echo comes back as text: the file's bad bytes arrive replaced.
  std::string seen = out.value["body"];
  EXPECT_TRUE(seen.starts_with("PUT /echo?token=t HTTP/1.1\r\n")) << seen;
  EXPECT_NE(seen.find("\r\nContent-Length: 14\r\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("\r\nUser-Agent: Folium (thesis writing app)\r\n"), std::string::npos) << seen;
  EXPECT_LT(seen.find("X-Upload: 1"), seen.find("X-Upload: 2")) << seen;
  EXPECT_TRUE(seen.ends_with("\r\n\r\n" + utf8Lossy(recording))) << seen;
}

// The file is read before the method is checked: a missing file reports ENOENT even with a bad
// method, and the method error shows only once the file exists; no case connects.
TEST_F(NetOverTls, UploadReadsTheFileBeforeCheckingTheMethod) {
  spit(dir / "clip.wav", "RIFF");
  const std::pair<Json, std::string> cases[] = {
      {{{"method", "POST"}, {"path", dir / "missing.wav"}}, "No such file or directory (os error 2)"},
      {{{"method", "GE T"}, {"path", dir / "missing.wav"}}, "No such file or directory (os error 2)"},
      {{{"method", "GE T"}, {"path", dir / "clip.wav"}}, "invalid HTTP method"},
  };
  for (auto [args, error] : cases) {
    args["url"] = server.url("/echo");
    args["headers"] = noHeaders();
    EXPECT_EQ(call("http_upload_file", args).error, error) << args.dump();
  }
  EXPECT_EQ(server.connections(), 0);
}

// An HTTPS-to-HTTP redirect is refused while key headers are being sent, and followed when only
// Accept or nothing is sent; the plain server's connection count shows which happened.
TEST_F(NetOverTls, ARedirectFromHttpsToHttpIsRefusedWhileTheCallersKeysTravel) {
  LoopbackServer plain;
  const struct {
    const char* what;
    Json headers;
    const char* error;
  } cases[] = {
      {"a key", Json::parse(R"([["X-Api-Key","k-1"]])"), "error sending request: redirect from https to http refused"},
      {"a token", Json::parse(R"([["Authorization","Bearer t"]])"),
       "error sending request: redirect from https to http refused"},
      {"only what it accepts", Json::parse(R"([["Accept","application/json"]])"), ""},
      {"nothing", Json::array(), ""},
  };
  for (const auto& c : cases) {
    const int before = plain.connections();
    Outcome out = call("http_request", {{"method", "GET"},
                                        {"url", server.url("/goto?to=" + plain.url("/echo"))},
                                        {"headers", c.headers}});
    EXPECT_EQ(out.error, c.error) << c.what;
    EXPECT_EQ(plain.connections() - before, out.ok ? 1 : 0) << c.what;
  }
}

// With the test trust database the fetch succeeds, while a table registered without it rejects the
// same server, and that error still leaves out the query.
TEST_F(NetOverTls, CertificatesAreAlwaysVerified) {
  ASSERT_EQ(decoded(call("fetch_url", {{"url", server.url("/text")}}).value["base64"]), "ciao, mondo");

  // The system's store has never heard of the test certificate.
  CommandTable plain;
  registerNetCommands(plain);
  // Swapping tables keeps the call() helper, which uses table, pointed at the default-option
  // commands.
  std::swap(table, plain);
  Outcome out = call("fetch_url", {{"url", server.url("/text?key=SEGRETO")}});
  EXPECT_TRUE(out.error.starts_with("error sending request: ")) << out.error;
  EXPECT_EQ(out.error.find("SEGRETO"), std::string::npos) << out.error;
}

}  // namespace
}  // namespace folium::test
