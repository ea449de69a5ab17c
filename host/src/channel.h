#pragma once

#include "command_table.h"

#include <webkit2/webkit2.h>

#include <string>

namespace folium {

// The one way between the page and the host. Commands arrive through a message
// handler that lives in an isolated script world injected only into the app's own
// top-level page, so iframes and foreign pages can neither see nor forge it.
class Channel {
 public:
  Channel(WebKitWebView* view, const CommandTable& table);
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Delivers a host event to the page; the payload is a small JSON value.
  void emit(const std::string& name, const Json& payload = nullptr);

  // Called once with the name of the first command the page sends (start-up timing).
  void setFirstCommandHook(std::function<void()> hook) { firstCommandHook_ = std::move(hook); }

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                            gpointer self);
  bool fromAppPage() const;

  WebKitWebView* view_;
  const CommandTable& table_;
  std::function<void()> firstCommandHook_;
};

}  // namespace folium
