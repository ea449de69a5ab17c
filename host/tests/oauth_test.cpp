/*
 * Tests the loopback listener that waits for a browser's OAuth redirect. Table tests cover the
 * pure helpers: deadline clamping, query extraction and redirect classification. The oauth_listen
 * and oauth_wait commands are then driven through the fixture's command table, while a second
 * thread plays the browser over real sockets. The order required is oauth_listen, which yields a
 * port, then one oauth_wait with a timeout and the expected state. The wait answers every visit,
 * returns the raw query of the first redirect carrying that state, and leaves the port refusing
 * connections.
 */
#include "oauth_listener.h"

#include "net_test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <vector>

namespace folium::test {
namespace {

using namespace std::chrono_literals;

// Returns the connected descriptor, or the negated errno when connect fails, so callers can
// compare directly against -ECONNREFUSED to see that a port has been closed.
int connectTo(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // errno is copied before close, which may overwrite it.
    int err = errno;
    ::close(fd);
    return -err;
  }
  return fd;
}

// What a browser does: one request, then everything until the host hangs up.
// An empty target sends nothing at all.
std::string visit(int port, const std::string& target) {
  // A failed connect becomes the reply text itself, so the byte comparison against the expected
  // reply fails and shows the errno.
  int fd = connectTo(port);
  if (fd < 0) return "connect failed: " + std::to_string(-fd);
  // With no target, only the write side is shut, so the host reads end-of-stream without any
  // request line while this side can still read its answer.
  if (!target.empty()) {
    // The target is spliced in verbatim, so it must already be a path with its query.
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/html\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  } else {
    ::shutdown(fd, SHUT_WR);
  }
  // Reads until recv returns 0 (the host hung up) or fails, so the reply is every byte the host
  // wrote, compared exactly with kNotFound or a page.
  std::string reply;
  char buffer[4096];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return reply;
}

// The exact bytes expected for any visit that is not the awaited redirect: empty body, connection
// closed.
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Builds the exact 200 reply expected from the host; Content-Length is the body's size in bytes,
// so non-ASCII text in the message is counted by its UTF-8 bytes.
std::string page(const std::string& message) {
  std::string body =
      "<!doctype html><meta charset=utf-8><title>Folium</title><body style=\"font:16px system-ui;"
      "background:#FDFBF0;color:#1F2937;display:grid;place-items:center;height:90vh\"><div style=\"text-align:"
      "center\"><h1 style=\"font-family:Georgia,serif\">Folium</h1><p>" +
      message + "</p></div></body>";
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The two pages the listener may answer to the matching redirect: kSignedIn when it carries a
// code, kCancelled when it carries only an error.
const std::string kSignedIn = page(
    "Accesso completato: puoi chiudere questa scheda e tornare a Folium.<br>"
    "Signed in: you can close this tab and return to Folium.");
const std::string kCancelled = page("Accesso annullato. Torna a Folium.<br>Sign-in cancelled. Return to Folium.");

// Registers the OAuth commands into the base fixture's table before each test runs.
class SignIn : public MainLoopTest {
 protected:
  SignIn() { registerOAuthCommands(table); }

  // Returns the port from oauth_listen, or 0 when the command fails, so later connects fail
  // visibly instead of hitting a stray port.
  int listen() {
    Outcome out = call("oauth_listen");
    EXPECT_TRUE(out.ok && out.value.is_number_unsigned()) << out.error;
    return out.ok ? out.value.get<int>() : 0;
  }
};

// The requested seconds are clamped into 10..900 and added to the start: 9 gives 10s, 61 stays
// 61s, 5000 gives 900s, and the largest uint64 still gives 900s without overflowing.
TEST(SignInRules, TheWaitLastsBetweenTenAndNineHundredSeconds) {
  const SteadyTime t0{};
  const std::pair<std::uint64_t, std::chrono::seconds> cases[] = {
      {0, 10s},     {9, 10s},      {10, 10s}, {61, 61s},
      {900, 900s},  {5000, 900s},  {std::numeric_limits<std::uint64_t>::max(), 900s},
  };
  for (const auto& [secs, wait] : cases) EXPECT_EQ(waitDeadline(t0, secs) - t0, wait) << secs;
}

// Leading spaces and tabs are skipped; only the first '?' splits, so "a=1?b=2" keeps the later
// one. No '?' or a truncated request gives an empty query, and an invalid byte 0xFF comes back as
// U+FFFD.
TEST(SignInRules, TheQueryIsWhatFollowsTheFirstQuestionMarkOfTheTarget) {
  const std::pair<const char*, const char*> cases[] = {
      {"GET /?state=x&code=y HTTP/1.1\r\nHost: h\r\n\r\n", "state=x&code=y"},
      {"GET /cb?a=1?b=2 HTTP/1.1\r\n", "a=1?b=2"},
      {"  GET\t/?x=1\r\n", "x=1"},
      {"GET / HTTP/1.1\r\n", ""},
      {"GET", ""},
      {"", ""},
      {"GET /?q=\xFF HTTP/1.1", "q=\uFFFD"},
  };
  for (const auto& [request, query] : cases) EXPECT_EQ(redirectQuery(request), query) << request;
}

// The cases fix the rules. Names and values are percent-decoded, then state must occur exactly
// once and equal the expected value; a repeat, even an equal one, is rejected. A code field, even
// with no '=', means SignedIn even beside an error, an error alone means Cancelled, and names
// match whole, so barcode or myerror count for nothing.
TEST(SignInRules, OnlyTheRedirectCarryingTheExpectedStateEndsTheWait) {
  const std::pair<const char*, Redirect> cases[] = {
      {"state=s3cr3t&code=y", Redirect::SignedIn},
      {"code=y&state=s3cr3t", Redirect::SignedIn},
      {"state=s3cr3t&error=access_denied", Redirect::Cancelled},
      {"state=s3cr3t&error=x&code=c", Redirect::SignedIn},
      {"state=s%33cr%33t&code=y", Redirect::SignedIn},
      {"st%61te=s3cr3t&c%6Fde=y", Redirect::SignedIn},
      {"code=y", Redirect::NotOurs},
      {"error=access_denied", Redirect::NotOurs},
      {"state=wrong&code=y", Redirect::NotOurs},
      {"state=s3cr3&code=y", Redirect::NotOurs},
      {"state=s3cr3tt&code=y", Redirect::NotOurs},
      {"state=&code=y", Redirect::NotOurs},
      {"state&code=y", Redirect::NotOurs},
      {"state=s3cr3t", Redirect::NotOurs},
      {"state=s3cr3t&barcode=1", Redirect::NotOurs},
      {"state=s3cr3t&code", Redirect::SignedIn},
      {"xstate=s3cr3t&code=y", Redirect::NotOurs},
      {"state=s3cr3t&state=s3cr3t&code=y", Redirect::NotOurs},
      {"state=other&state=s3cr3t&code=y", Redirect::NotOurs},
      {"state=s3cr3t&myerror=1", Redirect::NotOurs},
      {"state=s3cr3t&code_verifier=1", Redirect::NotOurs},
      {"", Redirect::NotOurs},
  };
  for (const auto& [query, expected] : cases) EXPECT_EQ(classifyRedirect(query, "s3cr3t"), expected) << query;
  EXPECT_EQ(classifyRedirect("state=&code=y", ""), Redirect::NotOurs) << "an empty state matches nothing";
}

// Binding a zeroed address takes a free loopback port, which getsockname reads back; a deadline of
// now has already passed, so the wait returns "timeout" at once and the port then refuses
// connections.
TEST(SignInRules, APassedDeadlineEndsTheWaitAndClosesThePort) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(fd, 8), 0);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

  EXPECT_EQ(waitForRedirect(fd, std::chrono::steady_clock::now(), "s").error, "timeout");
  EXPECT_EQ(connectTo(ntohs(address.sin_port)), -ECONNREFUSED);
}

// oauth_wait with no prior oauth_listen fails with a fixed error instead of waiting.
TEST_F(SignIn, WaitingNeedsAListener) {
  EXPECT_EQ(call("oauth_wait", {{"timeoutSecs", 30}, {"state", "s"}}).error, "nessuna attesa in corso");
}

// listen() runs first so every failure here comes from the argument checks. Non-numbers (a string,
// null) get one message and negative or fractional numbers another; state must be present, a
// string, and not empty.
TEST_F(SignIn, TheWaitNeedsANonNegativeIntegerTimeoutAndAState) {
  listen();
  const std::pair<Json, const char*> cases[] = {
      {{{"timeoutSecs", -1}, {"state", "s"}},
       "command oauth_wait: argument `timeoutSecs` must be a non-negative integer"},
      {{{"timeoutSecs", 1.5}, {"state", "s"}},
       "command oauth_wait: argument `timeoutSecs` must be a non-negative integer"},
      {{{"timeoutSecs", "30"}, {"state", "s"}}, "command oauth_wait: argument `timeoutSecs` must be a number"},
      {{{"timeoutSecs", nullptr}, {"state", "s"}}, "command oauth_wait: argument `timeoutSecs` must be a number"},
      {{{"timeoutSecs", 30}}, "command oauth_wait: missing argument `state`"},
      {{{"timeoutSecs", 30}, {"state", 7}}, "command oauth_wait: argument `state` must be a string"},
      {{{"timeoutSecs", 30}, {"state", ""}}, "command oauth_wait: argument `state` must not be empty"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(call("oauth_wait", args).error, error) << args.dump();
}

// Each case lists the browser's visits in order and the query the wait must return. Every visit
// blocks until the host hangs up, so each non-matching request must be answered with 404 while the
// wait keeps going, and the wait ends at the first redirect with state x.
TEST_F(SignIn, TheWaitAnswersTheRedirectAndTurnsAwayEverythingElse) {
  const struct {
    std::vector<std::pair<std::string, std::string>> visits;  // target, expected reply
    // The raw query oauth_wait must return, in its original field order.
    std::string query;
  } cases[] = {
      {{{"/favicon.ico", kNotFound}, {"/", kNotFound}, {"", kNotFound}, {"/?state=x&code=y", kSignedIn}},
       "state=x&code=y"},
      {{{"/?state=x&error=access_denied", kCancelled}}, "state=x&error=access_denied"},
      {{{"/?state=z", kNotFound}, {"/cb?error=x&state=x&code=c", kSignedIn}}, "error=x&state=x&code=c"},
      // What any local program or web page could send, without the state.
      {{{"/?barcode=1", kNotFound}, {"/?code=forged", kNotFound}, {"/?state=y&code=forged", kNotFound},
        {"/?error=forged", kNotFound}, {"/?state=x&code=real", kSignedIn}},
       "state=x&code=real"},
  };
  for (const auto& c : cases) {
    // A fresh listener per case, since a finished wait closes its port.
    int port = listen();
    std::vector<std::string> replies;
    std::thread browser([&] {
      for (const auto& [target, expected] : c.visits) replies.push_back(visit(port, target));
    });
    Outcome out = call("oauth_wait", {{"timeoutSecs", 60}, {"state", "x"}});
    browser.join();
    EXPECT_EQ(out.value, c.query) << out.error;
    ASSERT_EQ(replies.size(), c.visits.size());
    for (size_t i = 0; i < replies.size(); ++i) EXPECT_EQ(replies[i], c.visits[i].second) << c.visits[i].first;
    // Over: another sign-in needs a new port.
    EXPECT_EQ(connectTo(port), -ECONNREFUSED);
  }
}

// A second oauth_listen returns a different port and closes the first. The wait then serves the
// second port and returns its query in the order sent ("code=1&state=s").
TEST_F(SignIn, ASecondListenReplacesTheFirst) {
  int first = listen();
  int second = listen();
  EXPECT_NE(first, second);
  EXPECT_EQ(connectTo(first), -ECONNREFUSED);

  std::string reply;
  std::thread browser([&] { reply = visit(second, "/?code=1&state=s"); });
  EXPECT_EQ(call("oauth_wait", {{"timeoutSecs", 60}, {"state", "s"}}).value, "code=1&state=s");
  browser.join();
  EXPECT_EQ(reply, kSignedIn);
}

// start returns a slot that stays empty until the reply. While one wait holds the listener, a
// second oauth_wait fails at once, and the first still ends only when the cancellation redirect
// arrives.
TEST_F(SignIn, OneListenerServesOneWait) {
  int port = listen();
  Slot waiting = start("oauth_wait", {{"timeoutSecs", 60}, {"state", "s"}});
  EXPECT_EQ(call("oauth_wait", {{"timeoutSecs", 60}, {"state", "s"}}).error, "nessuna attesa in corso");
  EXPECT_FALSE(waiting->has_value());

  std::thread browser([&] { visit(port, "/?error=access_denied&state=s"); });
  EXPECT_EQ(await(waiting).value, "error=access_denied&state=s");
  browser.join();
}

}  // namespace
}  // namespace folium::test
