#pragma once

// A small HTTP(S) server on 127.0.0.1 and a main loop to drive asynchronous
// commands: the network tests never leave the machine.

#include "command_table.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace folium::test {

// Answers by path (the query is ignored):
//   /text         200, text/plain; charset=utf-8, "ciao, mondo"
//   /bytes        200 without Content-Type, the bytes 0..255
//   /empty-type   200 with an empty Content-Type
//   /latin1-type  200 with a Content-Type that is not ASCII
//   /bad-utf8     200, a body with broken UTF-8
//   /missing      404
//   /status/NNN   status NNN, empty body
//   /redirect     302 to /text
//   /created      201 with Location: /things/7
//   /echo         200, the raw request (head and body) as the body
//   /stall        never answers
//   /sized/N      200 with N bytes and their Content-Length
//   /chunked/N    200 with N bytes sent in chunks, no length given ahead
//   /flood        200, chunks without end until the client hangs up
//   /drip         200 announcing 100 bytes, sending 10, then nothing
//   /goto?to=URL&status=NNN   a redirect (302 unless NNN) to URL
//   /loop         302 to itself
class LoopbackServer {
 public:
  // With a certificate the server speaks HTTPS.
  explicit LoopbackServer(GTlsCertificate* certificate = nullptr) : certificate_(certificate) {
    if (certificate_ != nullptr) g_object_ref(certificate_);
    stop_ = g_cancellable_new();
    listener_ = g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr);
    g_autoptr(GInetAddress) loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    g_autoptr(GSocketAddress) any = g_inet_socket_address_new(loopback, 0);
    g_socket_bind(listener_, any, TRUE, nullptr);
    g_socket_listen(listener_, nullptr);
    g_autoptr(GSocketAddress) bound = g_socket_get_local_address(listener_, nullptr);
    port_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    g_cancellable_cancel(stop_);
    thread_.join();
    g_object_unref(listener_);
    g_object_unref(stop_);
    if (certificate_ != nullptr) g_object_unref(certificate_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(const std::string& pathAndQuery) const {
    return std::string(certificate_ != nullptr ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
           pathAndQuery;
  }
  // Connections accepted so far: zero proves that nothing was sent.
  int connections() const { return connections_.load(); }

 private:
  void serve() {
    for (;;) {
      GSocket* socket = g_socket_accept(listener_, stop_, nullptr);
      if (socket == nullptr) return;
      ++connections_;
      g_socket_set_timeout(socket, 10);
      GIOStream* stream = G_IO_STREAM(g_socket_connection_factory_create_connection(socket));
      g_object_unref(socket);
      if (certificate_ != nullptr) {
        GIOStream* tls = g_tls_server_connection_new(stream, certificate_, nullptr);
        g_object_unref(stream);
        if (tls == nullptr) continue;
        g_object_set(tls, "require-close-notify", FALSE, nullptr);
        stream = tls;
      }
      handle(stream);
      g_io_stream_close(stream, nullptr, nullptr);
      g_object_unref(stream);
    }
  }

  void handle(GIOStream* stream) {
    GInputStream* in = g_io_stream_get_input_stream(stream);
    std::string request;
    char buffer[16384];
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    for (;;) {
      if (headEnd != std::string::npos && request.size() >= headEnd + 4 + bodyLength) break;
      gssize n = g_input_stream_read(in, buffer, sizeof buffer, stop_, nullptr);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
      if (headEnd == std::string::npos && (headEnd = request.find("\r\n\r\n")) != std::string::npos) {
        bodyLength = contentLength(request.substr(0, headEnd));
      }
    }
    std::string target = request.substr(request.find(' ') + 1);
    std::string path = target.substr(0, target.find_first_of("? "));

    std::string status = "200 OK", headers, body;
    if (path == "/text") {
      headers = "Content-Type: text/plain; charset=utf-8\r\n";
      body = "ciao, mondo";
    } else if (path == "/bytes") {
      for (int i = 0; i < 256; ++i) body.push_back(static_cast<char>(i));
    } else if (path == "/empty-type") {
      headers = "Content-Type:\r\n";
      body = "x";
    } else if (path == "/latin1-type") {
      headers = "Content-Type: text/plain; charset=caf\xE9\r\n";
      body = "x";
    } else if (path == "/bad-utf8") {
      headers = "Content-Type: text/plain\r\n";
      body = "a\xFF" "b\xE2\x82z";
    } else if (path == "/redirect") {
      status = "302 Found";
      headers = "Location: /text\r\n";
    } else if (path == "/created") {
      status = "201 Created";
      headers = "Location: /things/7\r\n";
    } else if (path.starts_with("/status/")) {
      status = path.substr(8) + " Whatever";
    } else if (path == "/echo") {
      headers = "Content-Type: application/octet-stream\r\n";
      body = request;
    } else if (path.starts_with("/sized/")) {
      body.assign(std::stoul(path.substr(7)), 'a');
    } else if (path.starts_with("/chunked/") || path == "/flood") {
      GOutputStream* out = g_io_stream_get_output_stream(stream);
      const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
      if (!g_output_stream_write_all(out, head.data(), head.size(), nullptr, stop_, nullptr)) return;
      const bool endless = path == "/flood";
      size_t left = endless ? 0 : std::stoul(path.substr(9));
      const std::string chunk = "4000\r\n" + std::string(0x4000, 'f') + "\r\n";
      while (endless || left > 0) {
        const size_t n = endless ? 0x4000 : std::min<size_t>(left, 0x4000);
        std::string piece = n == 0x4000 ? chunk : toHex(n) + "\r\n" + std::string(n, 'f') + "\r\n";
        if (!g_output_stream_write_all(out, piece.data(), piece.size(), nullptr, stop_, nullptr)) return;
        if (!endless) left -= n;
      }
      g_output_stream_write_all(out, "0\r\n\r\n", 5, nullptr, stop_, nullptr);
      return;
    } else if (path == "/drip") {
      const std::string head =
          "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n0123456789";
      g_output_stream_write_all(g_io_stream_get_output_stream(stream), head.data(), head.size(), nullptr, stop_,
                                nullptr);
      while (g_input_stream_read(in, buffer, sizeof buffer, stop_, nullptr) > 0) {
      }
      return;
    } else if (path == "/goto") {
      const std::string query = target.substr(0, target.find(' ')).substr(target.find('?') + 1);
      g_autoptr(GHashTable) params = g_uri_parse_params(query.c_str(), -1, "&", G_URI_PARAMS_NONE, nullptr);
      const char* to = params ? static_cast<const char*>(g_hash_table_lookup(params, "to")) : nullptr;
      const char* code = params ? static_cast<const char*>(g_hash_table_lookup(params, "status")) : nullptr;
      status = std::string(code != nullptr ? code : "302") + " Moved";
      headers = "Location: " + std::string(to != nullptr ? to : "/") + "\r\n";
    } else if (path == "/loop") {
      status = "302 Found";
      headers = "Location: /loop\r\n";
    } else if (path == "/stall") {
      // Holds the connection until the client gives up (or the server stops).
      while (g_input_stream_read(in, buffer, sizeof buffer, stop_, nullptr) > 0) {
      }
      return;
    } else {
      status = "404 Not Found";
      body = "niente";
    }
    std::string reply = "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    g_output_stream_write_all(g_io_stream_get_output_stream(stream), reply.data(), reply.size(), nullptr, stop_,
                              nullptr);
  }

  static std::string toHex(size_t n) {
    char text[32];
    std::snprintf(text, sizeof text, "%zx", n);
    return text;
  }

  static size_t contentLength(const std::string& head) {
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(g_ascii_tolower(c));
    size_t at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
  }

  GTlsCertificate* certificate_;
  GCancellable* stop_;
  GSocket* listener_;
  guint16 port_ = 0;
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// Gives each test its own main context, as the window's main loop would,
// and runs it until the replies arrive.
class MainLoopTest : public ::testing::Test {
 protected:
  using Slot = std::shared_ptr<std::optional<Outcome>>;

  MainLoopTest() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    g_main_context_push_thread_default(context_);
  }
  ~MainLoopTest() override {
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_pop_thread_default(context_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  // Dispatches now; the slot fills when the reply arrives.
  Slot start(const std::string& name, const Json& args) {
    auto slot = std::make_shared<std::optional<Outcome>>();
    std::thread::id caller = std::this_thread::get_id();
    table.dispatch(name, args, [slot, caller, loop = loop_](Outcome outcome) {
      EXPECT_EQ(std::this_thread::get_id(), caller) << "replies belong on the dispatching thread";
      *slot = std::move(outcome);
      g_main_loop_quit(loop);
    });
    return slot;
  }

  Outcome await(const Slot& slot) {
    // Only so a wedged command fails the test instead of hanging it.
    struct Guard {
      GMainLoop* loop;
      bool expired = false;
    } guard{loop_};
    GSource* timer = g_timeout_source_new_seconds(30);
    g_source_set_callback(timer, [](gpointer data) {
      auto* g = static_cast<Guard*>(data);
      g->expired = true;
      g_main_loop_quit(g->loop);
      return G_SOURCE_REMOVE;
    }, &guard, nullptr);
    g_source_attach(timer, context_);
    // Every reply quits the loop; keep going until it is this one's.
    while (!*slot && !guard.expired) g_main_loop_run(loop_);
    g_source_destroy(timer);
    g_source_unref(timer);
    return slot->value_or(Outcome::failure("no reply"));
  }

  Outcome call(const std::string& name, const Json& args = Json::object()) { return await(start(name, args)); }

  CommandTable table;
  GMainContext* context_;
  GMainLoop* loop_;
};

}  // namespace folium::test
