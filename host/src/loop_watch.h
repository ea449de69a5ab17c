#pragma once

#include "command_table.h"

#include <glib.h>

#include <cstdint>

namespace folium {

// Measures how late the main loop gets round to a high-priority tick: the
// longest wait is the longest time the loop was kept from dispatching
// anything, which is what the page feels as a stalled host.
class LoopWatch {
 public:
  LoopWatch() = default;
  LoopWatch(const LoopWatch&) = delete;
  LoopWatch& operator=(const LoopWatch&) = delete;
  ~LoopWatch();

  // Starts ticking on the thread-default main context; a watch already
  // running starts over.
  void start();
  // Stops and answers {maxStallMs, samples}; zeros when nothing ran.
  Json stop();

 private:
  static gboolean tick(gpointer self);

  GSource* source_ = nullptr;
  gint64 maxLateUs_ = 0;
  std::uint64_t samples_ = 0;
};

// loop_watch_start and loop_watch_stop, for automated runs only: nothing is
// registered, let alone ticking, in the student's app.
void registerLoopWatchCommands(CommandTable& table);

}  // namespace folium
