#include "net_http.h"

#include "gobject_ptr.h"

#include <libsoup/soup.h>

#include <memory>
#include <utility>

namespace folium {

namespace {

struct SourceDestroy {
  void operator()(GSource* source) const {
    g_source_destroy(source);
    g_source_unref(source);
  }
};
using Timer = std::unique_ptr<GSource, SourceDestroy>;

struct UriUnref {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};
using UriPtr = std::unique_ptr<GUri, UriUnref>;

struct BytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using BytesPtr = std::unique_ptr<GBytes, BytesUnref>;

constexpr char kSendFailed[] = "error sending request: ";
constexpr int kMaxRedirects = 20;
constexpr gsize kChunk = 64 * 1024;

// Why the exchange's cancellable was cancelled: only the host cancels it.
enum class Stop { None, Deadline, Idle };

// Everything one request owns until its answer is handed over.
struct Exchange {
  HttpCall call;
  BytesPtr body;  // kept for a redirect that sends it again
  UriPtr uri;
  int redirects = 0;
  GObjectPtr<SoupSession> session;
  GObjectPtr<SoupMessage> message;
  GObjectPtr<GInputStream> stream;
  GObjectPtr<GCancellable> cancellable;
  Timer deadline;
  Timer idle;
  Stop stop = Stop::None;
  std::string received;
  std::function<void(HttpAnswer)> done;
};

std::optional<std::string> header(SoupMessageHeaders* headers, const char* name) {
  const char* value = soup_message_headers_get_one(headers, name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string sizeText(std::uint64_t bytes) {
  if (bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

std::string durationText(std::chrono::milliseconds time) {
  if (time.count() % 1000 == 0) return std::to_string(time.count() / 1000) + " s";
  return std::to_string(time.count()) + " ms";
}

// Ends the exchange with `answer`, exactly once; the exchange goes with it.
void finish(Exchange* raw, HttpAnswer answer) {
  std::unique_ptr<Exchange> exchange(raw);
  exchange->deadline.reset();
  exchange->idle.reset();
  auto done = std::move(exchange->done);
  exchange.reset();
  done(std::move(answer));
}

void fail(Exchange* exchange, std::string why) {
  HttpAnswer answer;
  answer.error = std::move(why);
  finish(exchange, std::move(answer));
}

// A GIO failure in words the page can show: the host's own stops by name,
// anything else with the addresses in it cut at their queries.
std::string failureText(const Exchange& exchange, const GError* error) {
  if (exchange.stop == Stop::Deadline) return std::string(kSendFailed) + "operation timed out";
  if (exchange.stop == Stop::Idle) {
    return std::string(kSendFailed) + "no data for " + durationText(exchange.call.idle);
  }
  return kSendFailed + redactQueries(error != nullptr ? error->message : "unknown failure");
}

gboolean deadlinePassed(gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  exchange->stop = Stop::Deadline;
  g_cancellable_cancel(exchange->cancellable.get());
  return G_SOURCE_REMOVE;
}

gboolean idlePassed(gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  if (exchange->stop == Stop::None) exchange->stop = Stop::Idle;
  g_cancellable_cancel(exchange->cancellable.get());
  return G_SOURCE_REMOVE;
}

Timer startTimer(std::chrono::milliseconds after, GSourceFunc fire, Exchange* exchange) {
  GSource* timer = g_timeout_source_new(static_cast<guint>(after.count()));
  g_source_set_callback(timer, fire, exchange, nullptr);
  g_source_attach(timer, g_main_context_get_thread_default());
  return Timer(timer);
}

GBytes* takeBytes(std::string text) {
  // The body may be a whole recording: hand the buffer over instead of copying it.
  auto owned = std::make_unique<std::string>(std::move(text));
  const char* data = owned->data();
  size_t size = owned->size();
  return g_bytes_new_with_free_func(data, size, destroyOwned<std::string>, owned.release());
}

int portOf(GUri* uri) {
  const int port = g_uri_get_port(uri);
  if (port > 0) return port;
  return g_ascii_strcasecmp(g_uri_get_scheme(uri), "https") == 0 ? 443 : 80;
}

bool sameOrigin(GUri* a, GUri* b) {
  return g_ascii_strcasecmp(g_uri_get_scheme(a), g_uri_get_scheme(b)) == 0 &&
         g_ascii_strcasecmp(g_uri_get_host(a), g_uri_get_host(b)) == 0 && portOf(a) == portOf(b);
}

bool isHttps(GUri* uri) { return g_ascii_strcasecmp(g_uri_get_scheme(uri), "https") == 0; }

void send(Exchange* exchange);
void readMore(Exchange* exchange);

void onRead(GObject* source, GAsyncResult* result, gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  exchange->idle.reset();
  g_autoptr(GError) error = nullptr;
  g_autoptr(GBytes) chunk = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
  if (chunk == nullptr) return fail(exchange, failureText(*exchange, error));
  gsize size = 0;
  const char* bytes = static_cast<const char*>(g_bytes_get_data(chunk, &size));
  if (size == 0) {
    HttpAnswer answer;
    SoupMessage* message = exchange->message.get();
    answer.status = static_cast<int>(soup_message_get_status(message));
    answer.body = std::move(exchange->received);
    SoupMessageHeaders* headers = soup_message_get_response_headers(message);
    answer.contentType = header(headers, "Content-Type");
    answer.location = header(headers, "Location");
    return finish(exchange, std::move(answer));
  }
  if (size > exchange->call.maxBytes - exchange->received.size()) {
    return fail(exchange, "answer too large: more than " + sizeText(exchange->call.maxBytes));
  }
  exchange->received.append(bytes, size);
  readMore(exchange);
}

void readMore(Exchange* exchange) {
  // A server that stops sending halfway would otherwise hold the answer
  // open until the overall deadline, or for ever where there is none.
  if (exchange->call.idle.count() > 0) exchange->idle = startTimer(exchange->call.idle, idlePassed, exchange);
  g_input_stream_read_bytes_async(exchange->stream.get(), kChunk, G_PRIORITY_DEFAULT, exchange->cancellable.get(),
                                  onRead, exchange);
}

// Follows one redirect by hand, so that what travels to the next address is
// decided here rather than by libsoup's defaults. False when the answer is
// not a redirect to follow; otherwise the exchange has gone on or ended.
bool followRedirect(Exchange* exchange) {
  const guint status = soup_message_get_status(exchange->message.get());
  if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
  const char* location = soup_message_headers_get_one(soup_message_get_response_headers(exchange->message.get()),
                                                      "Location");
  if (location == nullptr) return false;
  UriPtr next(g_uri_parse_relative(exchange->uri.get(), location, static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr));
  const char* host = next ? g_uri_get_host(next.get()) : nullptr;
  const char* scheme = next ? g_uri_get_scheme(next.get()) : nullptr;
  if (host == nullptr || *host == '\0' || scheme == nullptr ||
      (g_ascii_strcasecmp(scheme, "http") != 0 && g_ascii_strcasecmp(scheme, "https") != 0)) {
    fail(exchange, std::string(kSendFailed) + "invalid redirect address");
    return true;
  }
  if (++exchange->redirects > kMaxRedirects) {
    fail(exchange, std::string(kSendFailed) + "too many redirects");
    return true;
  }

  HttpCall& call = exchange->call;
  if (!sameOrigin(exchange->uri.get(), next.get())) {
    bool credentials = false;
    for (const auto& [name, value] : call.headers) credentials = credentials || !followsAcrossOrigins(name);
    // In clear text anyone on the way could read what they prove; refused
    // rather than sent bare, so the caller learns why the call failed.
    if (credentials && isHttps(exchange->uri.get()) && !isHttps(next.get())) {
      fail(exchange, std::string(kSendFailed) + "redirect from https to http refused");
      return true;
    }
    std::erase_if(call.headers, [](const auto& field) { return !followsAcrossOrigins(field.first); });
  }
  // As browsers do: a 303 becomes a GET, and so does a POST moved by 301 or
  // 302; only 307 and 308 send the same method and body again.
  const bool toGet = (status == 303 && call.method != "HEAD") || ((status == 301 || status == 302) && call.method == "POST");
  if (toGet) {
    call.method = "GET";
    exchange->body.reset();
    std::erase_if(call.headers, [](const auto& field) { return g_ascii_strcasecmp(field.first.c_str(), "Content-Type") == 0; });
  }
  exchange->uri = std::move(next);
  exchange->stream.reset();
  send(exchange);
  return true;
}

void onSent(GObject* source, GAsyncResult* result, gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  g_autoptr(GError) error = nullptr;
  GInputStream* stream = soup_session_send_finish(SOUP_SESSION(source), result, &error);
  if (stream == nullptr) return fail(exchange, failureText(*exchange, error));
  exchange->stream.reset(stream);
  if (followRedirect(exchange)) return;

  // An answer that says up front it is too large is refused before its body.
  SoupMessageHeaders* headers = soup_message_get_response_headers(exchange->message.get());
  if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH &&
      static_cast<std::uint64_t>(soup_message_headers_get_content_length(headers)) > exchange->call.maxBytes) {
    return fail(exchange, "answer too large: more than " + sizeText(exchange->call.maxBytes));
  }
  readMore(exchange);
}

void send(Exchange* exchange) {
  const HttpCall& call = exchange->call;
  GObjectPtr<SoupMessage> message(soup_message_new_from_uri(call.method.c_str(), exchange->uri.get()));
  soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
  // No content type of our own: the caller's headers say what the body is.
  if (exchange->body) soup_message_set_request_body_from_bytes(message.get(), nullptr, exchange->body.get());
  SoupMessageHeaders* headers = soup_message_get_request_headers(message.get());
  for (const auto& [name, value] : call.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  exchange->message = std::move(message);
  soup_session_send_async(exchange->session.get(), exchange->message.get(), G_PRIORITY_DEFAULT,
                          exchange->cancellable.get(), onSent, exchange);
}

}  // namespace

bool followsAcrossOrigins(std::string_view header) {
  for (const char* safe : {"Accept", "Accept-Language", "Content-Type"}) {
    if (header.size() == std::string_view(safe).size() &&
        g_ascii_strncasecmp(header.data(), safe, header.size()) == 0) {
      return true;
    }
  }
  return false;
}

void sendHttp(HttpCall call, std::function<void(HttpAnswer)> done) {
  // Parsed with libsoup's own flags, so whatever passes here can be sent; a
  // missing host would only trip an assertion inside libsoup, and a NUL
  // would silently cut the address short.
  UriPtr uri(g_uri_parse(call.url.c_str(), static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr));
  const char* host = uri != nullptr ? g_uri_get_host(uri.get()) : nullptr;
  if (host == nullptr || *host == '\0' || call.url.find('\0') != std::string::npos) {
    HttpAnswer answer;
    answer.error = kBadUrl;
    done(std::move(answer));
    return;
  }

  // The session's own I/O time-out is off: the overall deadline and the
  // idle limit below are the only limits. Certificates are always verified;
  // without a database of our own libsoup uses GIO's default, the system's
  // trust store, which stands in for a built-in list of roots and follows
  // the distribution's updates.
  auto exchange = std::make_unique<Exchange>();
  exchange->session.reset(SOUP_SESSION(g_object_new(SOUP_TYPE_SESSION, "timeout", 0u, "idle-timeout", 0u,
                                                    "user-agent", call.userAgent.c_str(), nullptr)));
  if (call.trust != nullptr) soup_session_set_tls_database(exchange->session.get(), call.trust);
  if (call.body) exchange->body.reset(takeBytes(std::move(*call.body)));
  call.body.reset();
  exchange->uri = std::move(uri);
  exchange->cancellable.reset(g_cancellable_new());
  exchange->done = std::move(done);
  exchange->call = std::move(call);

  Exchange* raw = exchange.release();
  if (raw->call.timeout.count() > 0) raw->deadline = startTimer(raw->call.timeout, deadlinePassed, raw);
  send(raw);
}

}  // namespace folium
