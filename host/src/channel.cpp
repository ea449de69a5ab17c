#include "channel.h"

#include "gobject_ptr.h"
#include "jsc_json.h"
#include "loop_watch.h"
#include "page_life.h"
#include "scheme.h"

#include <memory>
#include <string>

namespace folium {

namespace {

constexpr const char* kWorld = "folium";
constexpr const char* kHandler = "folium";

// Runs in the isolated world of the top frame only. The page talks to it with
// window.postMessage; a message whose source is not the top window itself (an
// iframe, a popup) is answered with a refusal and never reaches the host.
// Only events the browser itself dispatched count: a same-origin frame can
// dispatch a made-up MessageEvent on the top window with any source it likes.
constexpr const char* kBridgeScript = R"JS(
(() => {
  if (window.top !== window) return;
  const handler = window.webkit.messageHandlers.folium;
  const post = (data, target) => { try { (target || window).postMessage(data, "*"); } catch (_) {} };
  window.addEventListener("message", (event) => {
    if (!event.isTrusted) return;
    const data = event.data;
    if (!data || typeof data !== "object" || typeof data.foliumCall !== "number") return;
    const id = data.foliumCall;
    if (event.source !== window) {
      if (event.source) post({ foliumReply: id, ok: false, error: "comando rifiutato: la richiesta non viene dalla pagina di Folium" }, event.source);
      return;
    }
    const request = { cmd: String(data.cmd), args: data.args === undefined ? {} : data.args };
    handler.postMessage(request).then(
      (answer) => post({ foliumReply: id, ok: true, value: answer === undefined ? null : answer }),
      (err) => post({ foliumReply: id, ok: false, error: String(err && err.message !== undefined ? err.message : err) }));
  });
  window.__foliumEmit = (name, payload) => post({ foliumEvent: name, payload: JSON.parse(payload) });
})();
)JS";

// One page request waiting for its answer. Dropped unanswered (a handler
// that lost its reply), it still answers, so the page's promise never hangs.
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCValue* value)
      : reply_(webkit_script_message_reply_ref(reply)), context_(retain(jsc_value_get_context(value))) {}
  void name(std::string what) { answering_ = std::move(what) + ", its answer"; }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    if (!answered_) webkit_script_message_reply_return_error_message(reply_, "comando rimasto senza risposta");
    webkit_script_message_reply_unref(reply_);
  }

  void answer(const Outcome& outcome) {
    if (answered_) return;
    answered_ = true;
    const HostWorkTimer timed(answering_);
    if (outcome.ok) {
      g_autoptr(JSCValue) value = jscFromJson(context_.get(), outcome.value);
      webkit_script_message_reply_return_value(reply_, value);
    } else {
      webkit_script_message_reply_return_error_message(reply_, outcome.error.c_str());
    }
  }

 private:
  WebKitScriptMessageReply* reply_;
  GObjectPtr<JSCContext> context_;
  bool answered_ = false;
  std::string answering_ = "an answer";
};

}  // namespace

Channel::Channel(WebKitWebView* view, const CommandTable& table, bool automation)
    : view_(view), table_(table), automation_(automation) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  g_signal_connect(manager, "script-message-with-reply-received::folium", G_CALLBACK(onMessage), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandler, kWorld);
  // Only the pages that may speak to the host get the bridge at all.
  const std::string start = startPageUri();
  const std::string bench = std::string(kAppOrigin) + "/bare.html";
  const char* allowList[] = {start.c_str(), automation ? bench.c_str() : nullptr, nullptr};
  g_autoptr(WebKitUserScript) script =
      webkit_user_script_new_for_world(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kWorld, allowList, nullptr);
  webkit_user_content_manager_add_script(manager, script);
}

bool Channel::fromAppPage() const {
  const char* uri = webkit_web_view_get_uri(view_);
  return uri != nullptr && topPageOf(uri, automation_) != TopPage::Other;
}

gboolean Channel::onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                            gpointer data) {
  auto* self = static_cast<Channel*>(data);
  static const std::string kReading = "a command's arguments";
  const HostWorkTimer timed(kReading);
  if (self->firstCommandHook_) {
    auto hook = std::move(self->firstCommandHook_);
    self->firstCommandHook_ = nullptr;
    hook();
  }
  auto pending = std::make_shared<PendingReply>(reply, value);
  if (!self->fromAppPage()) {
    pending->answer(Outcome::failure("comando rifiutato: la pagina non è quella di Folium"));
    return TRUE;
  }
  if (self->commandHook_) self->commandHook_();
  std::string cmd;
  Json args;
  if (jsc_value_is_object(value)) {
    g_autoptr(JSCValue) cmdValue = jsc_value_object_get_property(value, "cmd");
    if (jsc_value_is_string(cmdValue)) {
      g_autofree char* text = jsc_value_to_string(cmdValue);
      cmd = text ? text : "";
      g_autoptr(JSCValue) argsValue = jsc_value_object_get_property(value, "args");
      args = jsonFromJsc(argsValue);
    }
  }
  if (cmd.empty()) {
    pending->answer(Outcome::failure("richiesta non valida"));
    return TRUE;
  }
  pending->name(cmd);
  // The table moves the arguments on to a worker: a whole thesis is not copied again.
  self->table_.dispatch(cmd, std::move(args), [pending](Outcome outcome) { pending->answer(outcome); });
  return TRUE;
}

void Channel::emit(const std::string& name, const Json& payload, Delivered delivered) {
  // Both values go through JSON encoding so nothing in them can become script.
  // A page without the bridge has no __foliumEmit: the script fails, and
  // that failure is the answer to whether anyone heard.
  std::string script = "window.__foliumEmit(" + Json(name).dump() + "," + Json(payload.dump()).dump() + ");";
  if (!delivered) {
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, kWorld, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  auto owned = std::make_unique<Delivered>(std::move(delivered));
  webkit_web_view_evaluate_javascript(
      view_, script.c_str(), -1, kWorld, nullptr, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Delivered> done(static_cast<Delivered*>(data));
        g_autoptr(GError) error = nullptr;
        g_autoptr(JSCValue) value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
        (*done)(value != nullptr);
      },
      owned.release());
}

}  // namespace folium
