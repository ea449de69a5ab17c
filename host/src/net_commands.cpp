/*
 * Registers four network commands that turn the page's JSON arguments into an HttpCall, hand it to
 * sendHttp, and report the HttpAnswer through Reply as an Outcome. Each handler first checks the
 * address against its rule, then builds the call: method and headers go through prepare, except
 * for fetch_url, which always sends a bare GET. The handler then sets its timeout and idle limit,
 * and finally applies the answer cap, which the caller may change. fetch_url and http_binary
 * return the body as Base64 with a content type, while http_request and http_upload_file return
 * status, text body and Location. An upload reads its file on a GTask worker thread and sends from
 * the dispatching thread's context.
 */
#include "net_commands.h"

#include "base64.h"
#include "file_ops.h"
#include "gobject_ptr.h"
#include "net_http.h"
#include "net_rules.h"
#include "oauth_listener.h"
#include "os_error.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace folium {

namespace {

using std::chrono::seconds;

// fetch_url sends kFetchAgent; every method-carrying command gets kRequestAgent through prepare.
constexpr char kFetchAgent[] = "Folium/0.1 (thesis writing app)";
constexpr char kRequestAgent[] = "Folium (thesis writing app)";

// Long enough for the transcription of a long recording, up and down.
constexpr seconds kRequestTimeout{120};
// Fifteen minutes for http_binary and one hour for http_upload_file, against two minutes for
// http_request.
constexpr seconds kBinaryTimeout{900};
constexpr seconds kUploadTimeout{3600};
// A web page's metadata: a server that has not answered by then will not.
constexpr seconds kFetchTimeout{120};
// Once an answer has started, a pause this long means it has stalled.
constexpr seconds kFetchIdle{30};
// The idle limit for the three caller-driven commands; fetch_url uses kFetchIdle instead.
constexpr seconds kAnswerIdle{60};

// Answers are read whole into memory, then again as Base64 or text for the
// page: each command holds them to a size, which a caller that knows it is
// downloading something large (a model, a big PDF) may raise with
// `maxBytes`, never past kHardAnswerCap.
constexpr std::uint64_t kBinaryCap = std::uint64_t{50} << 20;
// kBinaryCap (50 MiB) is the default only for http_binary, and the other commands default to
// kDefaultAnswerCap. No maxBytes may exceed kHardAnswerCap, which is 536870912 bytes.
constexpr std::uint64_t kHardAnswerCap = std::uint64_t{512} << 20;

// The cap the caller asked for, or `fallback`; "" or the argument error.
std::string answerCap(const std::string& command, const Json& args, std::uint64_t fallback, std::uint64_t& cap) {
  // Set before any check, so an absent or null `maxBytes` leaves the fallback in place.
  cap = fallback;
  const auto it = args.find("maxBytes");
  if (it == args.end() || it->is_null()) return {};
  // Negative integers are caught by the signed test before being read as unsigned. For example,
  // -5, 0, 1.5 and 600 MiB are all refused, while 1 and 104857600 pass.
  if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<std::int64_t>() < 1) ||
      it->get<std::uint64_t>() < 1 || it->get<std::uint64_t>() > kHardAnswerCap) {
    return "command " + command + ": argument `maxBytes` must be a whole number from 1 to " +
           std::to_string(kHardAnswerCap);
  }
  cap = it->get<std::uint64_t>();
  return {};
}

// Returns a reference into `args`, so callers that keep it must not outlive `args`.
const std::string& text(const Json& args, const char* name) { return args.at(name).get_ref<const std::string&>(); }

// An absent argument and a JSON null both mean "no value", as for http_request's body.
std::optional<std::string> optionalText(const Json& args, const char* name) {
  auto it = args.find(name);
  if (it == args.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

// A missing Content-Type, or one holding a control or non-ASCII byte, is reported as kOctetStream.
std::string contentTypeText(const std::optional<std::string>& raw) {
  return raw && isVisibleAscii(*raw) ? *raw : std::string(kOctetStream);
}

// The body goes through utf8Lossy so that invalid bytes still form a JSON string. A Location with
// a non-visible byte is dropped to null rather than passed on.
Json textAnswer(const HttpAnswer& answer) {
  Json location = nullptr;
  if (answer.location && isVisibleAscii(*answer.location)) location = *answer.location;
  return {{"status", answer.status}, {"body", utf8Lossy(answer.body)}, {"location", std::move(location)}};
}

// The checks every method-carrying command makes before anything is sent.
// Returns the error text, or "" with `call` ready to go.
std::string prepare(const std::string& command, const Json& args, HttpCall& call) {
  // The method is upper-cased before its token check, so "post" is sent as "POST".
  std::optional<std::string> method = normalizeMethod(text(args, "method"));
  if (!method) return kBadMethod;
  call.method = std::move(*method);
  if (auto error = readHeaders(command, args.at("headers"), call.headers)) return *error;
  call.url = text(args, "url");
  call.userAgent = kRequestAgent;
  return {};
}

// A non-2xx status becomes a failure naming it: a 404 yields "HTTP 404 Not Found", and an unlisted
// code yields reasonPhrase's unknown text.
void fetchUrl(const NetOptions& options, const Json& args, Reply reply) {
  const std::string& url = text(args, "url");
  if (!addressAllowed(url, AddressRule::HttpOrHttps)) return reply(Outcome::failure(kBadUrl));
  // The positional fields are method, url, no headers, no body, agent, timeout, trust and idle.
  // maxBytes keeps its default until answerCap replaces it.
  HttpCall call{"GET", url, {}, std::nullopt, kFetchAgent, kFetchTimeout, options.trust, kFetchIdle};
  if (std::string error = answerCap("fetch_url", args, kDefaultAnswerCap, call.maxBytes); !error.empty()) {
    return reply(Outcome::failure(std::move(error)));
  }
  sendHttp(std::move(call), [reply](HttpAnswer answer) {
    if (!answer.error.empty()) return reply(Outcome::failure(std::move(answer.error)));
    if (answer.status < 200 || answer.status > 299) {
      return reply(Outcome::failure("HTTP " + std::to_string(answer.status) + " " +
                                    std::string(reasonPhrase(answer.status))));
    }
    reply(Outcome::success({{"content_type", contentTypeText(answer.contentType)},
                            {"base64", base64Encode(answer.body)}}));
  });
}

// Unlike fetch_url, any HTTP status counts as success; only transport failures reach the page as
// errors.
void httpRequest(const NetOptions& options, const Json& args, Reply reply) {
  if (!addressAllowed(text(args, "url"), AddressRule::HttpOrHttps)) return reply(Outcome::failure(kBadUrl));
  HttpCall call;
  if (std::string error = prepare("http_request", args, call); !error.empty()) {
    return reply(Outcome::failure(std::move(error)));
  }
  call.body = optionalText(args, "body");
  call.timeout = kRequestTimeout;
  call.trust = options.trust;
  call.idle = kAnswerIdle;
  if (std::string error = answerCap("http_request", args, kDefaultAnswerCap, call.maxBytes); !error.empty()) {
    return reply(Outcome::failure(std::move(error)));
  }
  sendHttp(std::move(call), [reply](HttpAnswer answer) {
    if (!answer.error.empty()) return reply(Outcome::failure(std::move(answer.error)));
    reply(Outcome::success(textAnswer(answer)));
  });
}

void httpBinary(const NetOptions& options, const Json& args, Reply reply) {
  if (!addressAllowed(text(args, "url"), AddressRule::HttpOrHttps)) return reply(Outcome::failure(kBadUrl));
  HttpCall call;
  if (std::string error = prepare("http_binary", args, call); !error.empty()) {
    return reply(Outcome::failure(std::move(error)));
  }
  // An absent or null `bodyBase64` sends no body. Undecodable Base64 fails before anything is
  // sent.
  if (std::optional<std::string> encoded = optionalText(args, "bodyBase64")) {
    std::string bytes, error;
    if (!base64Decode(*encoded, bytes, error)) return reply(Outcome::failure(std::move(error)));
    call.body = std::move(bytes);
  }
  call.timeout = kBinaryTimeout;
  call.trust = options.trust;
  call.idle = kAnswerIdle;
  if (std::string error = answerCap("http_binary", args, kBinaryCap, call.maxBytes); !error.empty()) {
    return reply(Outcome::failure(std::move(error)));
  }
  sendHttp(std::move(call), [reply](HttpAnswer answer) {
    if (!answer.error.empty()) return reply(Outcome::failure(std::move(answer.error)));
    reply(Outcome::success({{"status", answer.status},
                            {"content_type", contentTypeText(answer.contentType)},
                            {"base64", base64Encode(answer.body)}}));
  });
}

// An upload waits for its file on a worker thread: recordings run to
// hundreds of megabytes and the window must stay responsive meanwhile.
struct Upload {
  // A copy of the options, so the trust database setting outlives the dispatch call.
  NetOptions options;
  Json args;
  Reply reply;
  std::string bytes;
  // Zero after a successful read; otherwise the code that osErrorText turns into words.
  int readError = 0;
};

// Runs on the worker thread and writes only `bytes` and `readError`; `args` is only read here.
void readUploadFile(GTask*, gpointer, gpointer data, GCancellable*) {
  auto& upload = *static_cast<Upload*>(data);
  upload.readError = readWholeFile(text(upload.args, "path"), upload.bytes);
}

// Runs back on the dispatching thread's main context. Method, header and maxBytes errors therefore
// surface only after the whole file has been read.
void sendUpload(GObject*, GAsyncResult* result, gpointer) {
  auto& upload = *static_cast<Upload*>(g_task_get_task_data(G_TASK(result)));
  if (upload.readError != 0) return upload.reply(Outcome::failure(osErrorText(upload.readError)));
  HttpCall call;
  if (std::string error = prepare("http_upload_file", upload.args, call); !error.empty()) {
    return upload.reply(Outcome::failure(std::move(error)));
  }
  // libsoup writes the Content-Length of the body ahead of the caller's headers.
  call.body = std::move(upload.bytes);
  call.timeout = kUploadTimeout;
  call.trust = upload.options.trust;
  call.idle = kAnswerIdle;
  if (std::string error = answerCap("http_upload_file", upload.args, kDefaultAnswerCap, call.maxBytes);
      !error.empty()) {
    return upload.reply(Outcome::failure(std::move(error)));
  }
  // `reply` is captured by value because the Upload is freed with the task, which may happen
  // before sendHttp answers.
  sendHttp(std::move(call), [reply = upload.reply](HttpAnswer answer) {
    if (!answer.error.empty()) return reply(Outcome::failure(std::move(answer.error)));
    reply(Outcome::success(textAnswer(answer)));
  });
}

void httpUploadFile(const NetOptions& options, const Json& args, Reply reply) {
  // Uploads accept only https addresses; the other commands also allow http.
  if (!addressAllowed(text(args, "url"), AddressRule::HttpsOnly)) return reply(Outcome::failure(kBadUrl));
  auto upload = std::make_unique<Upload>();
  upload->options = options;
  upload->args = args;
  upload->reply = std::move(reply);
  // The task keeps the dispatching thread's main context: sendUpload runs there.
  g_autoptr(GTask) task = g_task_new(nullptr, nullptr, sendUpload, nullptr);
  // Ownership of the Upload passes to the task, and destroyOwned<Upload> frees it when the task is
  // finalized.
  g_task_set_task_data(task, upload.release(), destroyOwned<Upload>);
  g_task_run_in_thread(task, readUploadFile);
}

}  // namespace

void registerNetCommands(CommandTable& table, const NetOptions& options) {
  const ArgDef url{"url", ArgType::String};
  const ArgDef method{"method", ArgType::String};
  const ArgDef headers{"headers", ArgType::Array};
  // Wraps each plain handler in an AsyncHandler carrying its own copy of `options`.
  auto bind = [options](void (*handler)(const NetOptions&, const Json&, Reply)) -> AsyncHandler {
    return [options, handler](const Json& args, Reply reply) { handler(options, args, std::move(reply)); };
  };
  // Marked with `true` like `body` and `bodyBase64`, the arguments the handlers accept as absent.
  const ArgDef maxBytes{"maxBytes", ArgType::Number, true};
  table.add(Command{"fetch_url", {url, maxBytes}, {}, bind(fetchUrl)});
  table.add(Command{"http_request", {method, url, headers, {"body", ArgType::String, true}, maxBytes}, {},
                    bind(httpRequest)});
  table.add(Command{"http_binary", {method, url, headers, {"bodyBase64", ArgType::String, true}, maxBytes}, {},
                    bind(httpBinary)});
  table.add(Command{"http_upload_file", {method, url, headers, {"path", ArgType::String}, maxBytes}, {},
                    bind(httpUploadFile)});
  registerOAuthCommands(table);
}

}  // namespace folium
