#pragma once

#include "command_table.h"

#include <glib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace folium::test {

// Runs the thread-default main context, as the app's main loop would, until
// `done()` holds; false when `limitSeconds` pass first, so a command that
// never answers fails its test instead of hanging it.
template <typename Done>
bool runMainContextUntil(Done done, unsigned limitSeconds = 120) {
  GMainContext* context = g_main_context_ref_thread_default();
  bool expired = false;
  GSource* guard = g_timeout_source_new_seconds(limitSeconds);
  g_source_set_callback(guard, [](gpointer flag) {
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
  }, &expired, nullptr);
  g_source_attach(guard, context);
  while (!done() && !expired) g_main_context_iteration(context, TRUE);
  g_source_destroy(guard);
  g_source_unref(guard);
  g_main_context_unref(context);
  return done();
}

// One answer and the position it arrived in.
struct Answered {
  size_t request;
  Outcome outcome;
};

// Dispatches every request at once, in order, then runs the main context
// until each has answered (or the limit passes); answers in arrival order.
inline std::vector<Answered> dispatchAll(const CommandTable& table, std::vector<std::pair<std::string, Json>> requests) {
  std::vector<Answered> answers;
  for (size_t i = 0; i < requests.size(); ++i) {
    table.dispatch(requests[i].first, std::move(requests[i].second),
                   [&answers, i](Outcome outcome) { answers.push_back({i, std::move(outcome)}); });
  }
  runMainContextUntil([&] { return answers.size() >= requests.size(); });
  // A second answer to any request would show up in this round.
  while (g_main_context_iteration(g_main_context_get_thread_default(), FALSE)) {
  }
  return answers;
}

}  // namespace folium::test
