#include "scheme.h"

#include "file_tickets.h"

#include <gio/gunixinputstream.h>
#include <libsoup/soup.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include <string>
#include <string_view>

namespace folium {

// The page reaches the network only through host commands, except Claude's
// Messages API, which it calls itself: that one origin and no other.
const char* const kContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; font-src 'self' data:; connect-src 'self' https://api.anthropic.com; media-src 'self' blob: data:; "
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-src https://www.youtube-nocookie.com";

namespace {

const char* contentTypeFor(std::string_view path) {
  struct Entry {
    std::string_view ext;
    const char* type;
  };
  static constexpr Entry kTypes[] = {
      {".html", "text/html"}, {".js", "text/javascript"},
      {".mjs", "text/javascript"}, {".css", "text/css"},
      {".json", "application/json"}, {".svg", "image/svg+xml"}, {".png", "image/png"},
      {".jpg", "image/jpeg"}, {".woff2", "font/woff2"}, {".woff", "font/woff"},
      {".ttf", "font/ttf"}, {".otf", "font/otf"}, {".wasm", "application/wasm"},
      {".ico", "image/x-icon"}, {".txt", "text/plain"},
  };
  for (const auto& e : kTypes) {
    if (path.size() >= e.ext.size() && path.substr(path.size() - e.ext.size()) == e.ext) return e.type;
  }
  return "application/octet-stream";
}

void finishWith(WebKitURISchemeRequest* request, GInputStream* stream, gint64 size, const char* type) {
  g_autoptr(WebKitURISchemeResponse) response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, type);
  // Once headers are given they describe the whole response, so the type goes in them too.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type);
  soup_message_headers_append(headers, "Content-Security-Policy", kContentSecurityPolicy);
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
}

void notFound(WebKitURISchemeRequest* request) {
  g_autoptr(GError) err = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
  webkit_uri_scheme_request_finish_error(request, err);
}

// A file the page was given a ticket for: WebKit reads the open file in the
// background, so not even a large one holds up the main loop.
void serveTicket(WebKitURISchemeRequest* request, const std::string& name) {
  std::optional<int> fd = fileTickets().take(name);
  if (!fd) return notFound(request);
  struct stat st {};
  if (::fstat(*fd, &st) != 0) {
    ::close(*fd);
    return notFound(request);
  }
  g_autoptr(GInputStream) stream = g_unix_input_stream_new(*fd, TRUE);
  finishWith(request, stream, static_cast<gint64>(st.st_size), "application/octet-stream");
}

void onAppRequest(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request) ? webkit_uri_scheme_request_get_path(request) : "";
  if (std::string_view(path).substr(0, std::strlen(kFileTicketPrefix)) == kFileTicketPrefix) {
    return serveTicket(request, path.substr(std::strlen(kFileTicketPrefix)));
  }
  if (path.empty() || path == "/") path = "/index.html";
  // GResource paths are never relative, but refuse traversal outright rather than rely on that.
  if (path.find("..") != std::string::npos) {
    g_autoptr(GError) err = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, err);
    return;
  }
  std::string resource = "/app/folium" + path;
  g_autoptr(GError) error = nullptr;
  g_autoptr(GBytes) bytes = g_resources_lookup_data(resource.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
  if (!bytes) {
    webkit_uri_scheme_request_finish_error(request, error);
    return;
  }
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
  finishWith(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)), contentTypeFor(path));
}

}  // namespace

void registerAppScheme(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kAppScheme, onAppRequest, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace folium
