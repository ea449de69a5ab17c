#pragma once

#include "command_table.h"

#include <glib.h>

#include <cstdint>
#include <string>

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
  // Stops and answers {maxStallMs, samples, hostWorkMs, hostWork, frameMs};
  // zeros when nothing ran. hostWork names the longest piece of the host's own
  // work seen; frameMs is the window's longest frame (see noteFramePainting).
  Json stop();

  // Where the loop's time went: a stall may be the host's own work (a command's
  // arguments read, its answer written) or the toolkit's and the web view's.
  void noteHostWork(const std::string& what, gint64 us);
  // A frame of the window, from the start of its painting to its end.
  void noteFrame(gint64 us);

 private:
  static gboolean tick(gpointer self);

  GSource* source_ = nullptr;
  gint64 maxLateUs_ = 0;
  std::uint64_t samples_ = 0;
  gint64 hostWorkUs_ = 0;
  std::string hostWork_;
  gint64 frameUs_ = 0;
};

// Told by the window's frame clock (before-paint, after-paint) in automated
// runs: the toolkit drawing the web view is the other thing that holds the
// loop. Costs a pointer check when no watch runs.
void noteFramePainting();
void noteFramePainted();

// Times one piece of the host's own work on the main loop for a running watch;
// costs a clock read when none runs.
class HostWorkTimer {
 public:
  explicit HostWorkTimer(const std::string& what);
  HostWorkTimer(const HostWorkTimer&) = delete;
  HostWorkTimer& operator=(const HostWorkTimer&) = delete;
  ~HostWorkTimer();

 private:
  const std::string& what_;
  gint64 began_;
};

// loop_watch_start and loop_watch_stop, for automated runs only: nothing is
// registered, let alone ticking, in the student's app.
void registerLoopWatchCommands(CommandTable& table);

}  // namespace folium
