#pragma once

#include "command_table.h"

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace folium {

// The one way between the page and the host. Commands arrive through a message
// handler that lives in an isolated script world injected only into the app's own
// top-level page, so iframes and foreign pages can neither see nor forge it.
class Channel {
 public:
  // In automated runs the bench page may send commands too.
  Channel(WebKitWebView* view, const CommandTable& table, bool automation);
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Whether the page's bridge took an event: false when no page of the app
  // is there to run it (another document, a process that ended).
  using Delivered = std::function<void(bool)>;

  // Delivers a host event to the page; the payload is a small JSON value.
  void emit(const std::string& name, const Json& payload = nullptr, Delivered delivered = {});

  // Called for every command the page sends that the channel accepts.
  void setCommandHook(std::function<void()> hook) { commandHook_ = std::move(hook); }

  // Called once with the name of the first command the page sends (start-up timing).
  void setFirstCommandHook(std::function<void()> hook) { firstCommandHook_ = std::move(hook); }

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                            gpointer self);
  bool fromAppPage() const;

  WebKitWebView* view_;
  const CommandTable& table_;
  bool automation_;
  std::function<void()> firstCommandHook_;
  std::function<void()> commandHook_;
};

}  // namespace folium
