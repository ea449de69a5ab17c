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

constexpr char kSendFailed[] = "error sending request: ";

// Everything one request owns until its answer is handed over.
struct Exchange {
  GObjectPtr<SoupSession> session;
  GObjectPtr<SoupMessage> message;
  GObjectPtr<GCancellable> cancellable;
  std::unique_ptr<GSource, SourceDestroy> deadline;
  bool timedOut = false;
  std::function<void(HttpAnswer)> done;
};

std::optional<std::string> header(SoupMessageHeaders* headers, const char* name) {
  const char* value = soup_message_headers_get_one(headers, name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void finished(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(data));
  exchange->deadline.reset();
  g_autoptr(GError) error = nullptr;
  g_autoptr(GBytes) bytes = soup_session_send_and_read_finish(SOUP_SESSION(source), result, &error);

  HttpAnswer answer;
  if (bytes == nullptr) {
    // The cancellable is only ever cancelled by the deadline.
    std::string why = exchange->timedOut ? std::string("operation timed out")
                                         : redactQueries(error != nullptr ? error->message : "unknown failure");
    answer.error = kSendFailed + why;
  } else {
    SoupMessage* message = exchange->message.get();
    answer.status = static_cast<int>(soup_message_get_status(message));
    gsize size = 0;
    const char* body = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    answer.body.assign(body != nullptr ? body : "", size);
    SoupMessageHeaders* headers = soup_message_get_response_headers(message);
    answer.contentType = header(headers, "Content-Type");
    answer.location = header(headers, "Location");
  }
  exchange->done(std::move(answer));
}

gboolean deadlinePassed(gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  exchange->timedOut = true;
  g_cancellable_cancel(exchange->cancellable.get());
  return G_SOURCE_REMOVE;
}

GBytes* takeBytes(std::string text) {
  // The body may be a whole recording: hand the buffer over instead of copying it.
  auto owned = std::make_unique<std::string>(std::move(text));
  const char* data = owned->data();
  size_t size = owned->size();
  return g_bytes_new_with_free_func(data, size, destroyOwned<std::string>,
                                    owned.release());
}

}  // namespace

void sendHttp(HttpCall call, std::function<void(HttpAnswer)> done) {
  // Parsed with libsoup's own flags, so whatever passes here can be sent; a
  // missing host would only trip an assertion inside libsoup, and a NUL
  // would silently cut the address short.
  g_autoptr(GUri) uri = g_uri_parse(call.url.c_str(), static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr);
  const char* host = uri != nullptr ? g_uri_get_host(uri) : nullptr;
  if (host == nullptr || *host == '\0' || call.url.find('\0') != std::string::npos) {
    HttpAnswer answer;
    answer.error = kBadUrl;
    done(std::move(answer));
    return;
  }
  GObjectPtr<SoupMessage> message(soup_message_new_from_uri(call.method.c_str(), uri));

  // The session's own I/O time-out is off: the one overall deadline below is
  // the only limit, and a plain fetch has none at all. Redirects follow
  // libsoup's default policy. Certificates are always verified; without a
  // database of our own libsoup uses GIO's default, the system's trust
  // store, which stands in for a built-in list of roots and follows the
  // distribution's updates.
  GObjectPtr<SoupSession> session(SOUP_SESSION(g_object_new(SOUP_TYPE_SESSION, "timeout", 0u, "idle-timeout", 0u,
                                                            "user-agent", call.userAgent.c_str(), nullptr)));
  if (call.trust != nullptr) soup_session_set_tls_database(session.get(), call.trust);

  if (call.body) {
    // No content type of our own: the caller's headers say what the body is.
    g_autoptr(GBytes) body = takeBytes(std::move(*call.body));
    soup_message_set_request_body_from_bytes(message.get(), nullptr, body);
  }
  SoupMessageHeaders* headers = soup_message_get_request_headers(message.get());
  for (const auto& [name, value] : call.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());

  auto exchange = std::make_unique<Exchange>();
  exchange->session = std::move(session);
  exchange->message = std::move(message);
  exchange->cancellable.reset(g_cancellable_new());
  exchange->done = std::move(done);
  if (call.timeout.count() > 0) {
    GSource* timer = g_timeout_source_new(static_cast<guint>(call.timeout.count()));
    g_source_set_callback(timer, deadlinePassed, exchange.get(), nullptr);
    g_source_attach(timer, g_main_context_get_thread_default());
    exchange->deadline.reset(timer);
  }

  Exchange* raw = exchange.release();
  soup_session_send_and_read_async(raw->session.get(), raw->message.get(), G_PRIORITY_DEFAULT,
                                   raw->cancellable.get(), finished, raw);
}

}  // namespace folium
