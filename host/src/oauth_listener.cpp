#include "oauth_listener.h"

#include "gobject_ptr.h"
#include "net_rules.h"
#include "os_error.h"
#include "posix_io.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace folium {

namespace {

using namespace std::chrono_literals;

// The error oauth_wait answers when the slot is empty: no oauth_listen came first, or an earlier
// wait already took the socket.
constexpr char kNoWait[] = "nessuna attesa in corso";
// Sleep between non-blocking accepts, so the deadline is noticed at most about this late, though a
// connection that sends nothing can hold the worker for up to kReceiveTimeoutSecs in readRequest.
constexpr auto kPollInterval = 120ms;
constexpr int kReceiveTimeoutSecs = 5;
// Size of the single recv buffer; bytes of a request past the first 8192 are never read.
constexpr size_t kMaxRequest = 8192;


// At most one sign-in at a time: a new oauth_listen replaces an abandoned
// one, and oauth_wait takes the socket for itself.
struct SignInListener {
  std::mutex lock;
  // -1 means no socket is parked; otherwise the slot owns this descriptor.
  int fd = -1;
};

SignInListener& signInListener() {
  static SignInListener slot;
  return slot;
}

// Port 0 lets the kernel pick a free port, read back with getsockname. Fd closes the socket on
// every early return, and a socket already parked by an abandoned oauth_listen is closed and
// replaced.
Outcome openListener() {
  Fd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.fd < 0) return Outcome::failure(osErrorText(errno));
  int one = 1;
  if (::setsockopt(socket.fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
    return Outcome::failure(osErrorText(errno));
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(socket.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket.fd, 128) != 0) {
    return Outcome::failure(osErrorText(errno));
  }
  socklen_t length = sizeof address;
  if (::getsockname(socket.fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return Outcome::failure(osErrorText(errno));
  }
  SignInListener& slot = signInListener();
  {
    std::lock_guard guard(slot.lock);
    if (slot.fd >= 0) ::close(slot.fd);
    slot.fd = socket.release();
  }
  // The success value is the port number, converted to host byte order.
  return Outcome::success(ntohs(address.sin_port));
}

// Best effort: any error other than EINTR drops the rest of the reply silently, since the wait's
// result does not depend on the browser receiving it.
void sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A browser that hung up must not kill the process with SIGPIPE.
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

std::string readRequest(int fd) {
  // The recv below must block, bounded by SO_RCVTIMEO, rather than fail at once with EAGAIN.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  timeval limit{kReceiveTimeoutSecs, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  // One read is enough: the redirect's request line comes in the first segment.
  char buffer[kMaxRequest];
  ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
  // A timeout, an error or a closed connection gives an empty string, whose query is empty and
  // therefore classifies as not ours.
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// The reply reaches a main context only through its own loop, never by
// running on the worker that produced it.
void deliver(GMainContext* context, Reply reply, Outcome outcome) {
  struct Delivery {
    Reply reply;
    Outcome outcome;
  };
  // Ownership of the delivery passes to the idle source, whose destroy callback
  // destroyOwned<Delivery> receives the pointer once the source is finished.
  auto delivery = std::make_unique<Delivery>(Delivery{std::move(reply), std::move(outcome)});
  GSource* idle = g_idle_source_new();
  g_source_set_callback(
      idle,
      [](gpointer data) {
        auto* d = static_cast<Delivery*>(data);
        d->reply(std::move(d->outcome));
        return G_SOURCE_REMOVE;
      },
      delivery.release(), destroyOwned<Delivery>);
  g_source_attach(idle, context);
  g_source_unref(idle);
  // Drops the reference startWait took with g_main_context_ref_thread_default.
  g_main_context_unref(context);
}

void startWait(const Json& args, Reply reply) {
  const Json& secs = args.at("timeoutSecs");
  // Accepts any unsigned integer or a non-negative signed one; floats and negatives are refused.
  if (!secs.is_number_integer() || (!secs.is_number_unsigned() && secs.get<std::int64_t>() < 0)) {
    return reply(Outcome::failure("command oauth_wait: argument `timeoutSecs` must be a non-negative integer"));
  }
  // Huge values need no check here: waitDeadline clamps them to 900 seconds.
  std::uint64_t timeoutSecs = secs.get<std::uint64_t>();
  std::string state = args.at("state").get<std::string>();
  // Without a state to match, any program on the machine could end the wait.
  if (state.empty()) return reply(Outcome::failure("command oauth_wait: argument `state` must not be empty"));
  int listener;
  {
    SignInListener& slot = signInListener();
    std::lock_guard guard(slot.lock);
    // The exchange leaves -1 behind, so a second oauth_wait gets kNoWait and a later oauth_listen
    // cannot close this socket under the worker.
    listener = std::exchange(slot.fd, -1);
  }
  if (listener < 0) return reply(Outcome::failure(kNoWait));

  // Taken on the calling thread so the reply later runs on this thread's loop.
  GMainContext* context = g_main_context_ref_thread_default();
  try {
    // Its own thread rather than the shared pool: the wait may block for 15
    // minutes and must not starve shorter jobs.
    std::thread([listener, timeoutSecs, state = std::move(state), context, reply = std::move(reply)]() mutable {
      Outcome outcome =
          waitForRedirect(listener, waitDeadline(std::chrono::steady_clock::now(), timeoutSecs), std::move(state));
      deliver(context, std::move(reply), std::move(outcome));
    }).detach();
  } catch (...) {
    ::close(listener);
    g_main_context_unref(context);
    throw;
  }
}

}  // namespace

SteadyTime waitDeadline(SteadyTime now, std::uint64_t timeoutSecs) {
  // Examples: 0 seconds waits 10, 5000 seconds waits 900 (15 minutes).
  return now + std::chrono::seconds(std::clamp<std::uint64_t>(timeoutSecs, 10, 900));
}

// The target is the second whitespace-separated word: "GET /cb?code=1&state=x HTTP/1.1" gives
// "code=1&state=x". utf8Lossy runs first, so the result is always valid UTF-8.
std::string redirectQuery(std::string_view request) {
  std::string text = utf8Lossy(request);
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  size_t i = 0;
  auto nextWord = [&]() {
    while (i < text.size() && isSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    return std::string_view(text).substr(start, i - start);
  };
  // Skips the method.
  nextWord();
  std::string_view target = nextWord();
  size_t mark = target.find('?');
  return mark == std::string_view::npos ? std::string() : std::string(target.substr(mark + 1));
}

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding, as browsers encode queries: "+" is a space, "%XX" a byte.
// A "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // Any byte can result, including NUL or bytes that are not valid UTF-8; values are only
      // compared with expectedState.
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

// Fields split on '&' and then on the first '='; a field with no '=' has an empty value. Example
// with expected "abc": "state=abc&code=x" gives SignedIn, "state=abc&error=access_denied" gives
// Cancelled, and "state=abc&state=abc&code=x" gives NotOurs.
Redirect classifyRedirect(std::string_view query, std::string_view expectedState) {
  int states = 0;
  bool stateMatches = false, code = false, error = false;
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view field = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    const size_t eq = field.find('=');
    const std::string name = percentDecoded(field.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? std::string() : percentDecoded(field.substr(eq + 1));
    if (name == "state") {
      ++states;
      stateMatches = value == expectedState;
    } else if (name == "code") {
      code = true;
    } else if (name == "error") {
      error = true;
    }
  }
  // Two states are one too many: which would the caller have meant?
  if (states != 1 || !stateMatches || expectedState.empty()) return Redirect::NotOurs;
  // Checked before error, so a query that has both code and error counts as signed in.
  if (code) return Redirect::SignedIn;
  return error ? Redirect::Cancelled : Redirect::NotOurs;
}

std::string signInReply(bool signedIn) {
  const char* message = signedIn
      ? "Accesso completato: puoi chiudere questa scheda e tornare a Folium.<br>"
        "Signed in: you can close this tab and return to Folium."
      : "Accesso annullato. Torna a Folium.<br>Sign-in cancelled. Return to Folium.";
  std::string body =
      "<!doctype html><meta charset=utf-8><title>Folium</title>"
      "<body style=\"font:16px system-ui;background:#FDFBF0;color:#1F2937;display:grid;place-items:center;"
      "height:90vh\"><div style=\"text-align:center\"><h1 style=\"font-family:Georgia,serif\">Folium</h1><p>";
  body += message;
  body += "</p></div></body>";
  // Content-Length is the body's byte count; Connection: close matches the worker closing the
  // connection after this single reply.
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Fd closes the listener on every return path. Non-blocking mode makes accept return EAGAIN
// instead of blocking past the deadline.
Outcome waitForRedirect(int listener, SteadyTime deadline, std::string expectedState) {
  Fd owned(listener);
  int flags = ::fcntl(listener, F_GETFL);
  if (flags < 0 || ::fcntl(listener, F_SETFL, flags | O_NONBLOCK) != 0) return Outcome::failure(osErrorText(errno));
  // Polling instead of a blocking accept keeps the deadline honest.
  for (;;) {
    // Checked before every accept, including after each request that was answered with a 404.
    if (std::chrono::steady_clock::now() >= deadline) return Outcome::failure("timeout");
    Fd connection(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.fd < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        std::this_thread::sleep_for(kPollInterval);
        continue;
      }
      if (errno == EINTR) continue;
      return Outcome::failure(osErrorText(errno));
    }
    // The connection closes when its Fd goes out of scope at the end of each iteration.
    std::string query = redirectQuery(readRequest(connection.fd));
    const Redirect redirect = classifyRedirect(query, expectedState);
    if (redirect != Redirect::NotOurs) {
      sendAll(connection.fd, signInReply(redirect == Redirect::SignedIn));
      // The raw, undecoded query is the success value for both a sign-in and a cancellation; the
      // caller reads code or error from it.
      return Outcome::success(std::move(query));
    }
    sendAll(connection.fd, kNotFoundReply);
  }
}

void registerOAuthCommands(CommandTable& table) {
  // oauth_listen takes no arguments and answers at once; oauth_wait declares its two arguments and
  // answers later, through the reply that startWait passes to its worker.
  table.add(Command{"oauth_listen", {}, [](const Json&) { return openListener(); }, {}});
  table.add(Command{"oauth_wait", {{"timeoutSecs", ArgType::Number}, {"state", ArgType::String}}, {}, startWait});
}

}  // namespace folium
