#include "loop_watch.h"

#include <algorithm>
#include <memory>

namespace folium {

namespace {

// Fine enough to see a stall of a few milliseconds, coarse enough that the
// ticks themselves cost the loop nothing measurable.
constexpr guint kTickMs = 2;

// The running watch, if any; everything here lives on the main thread.
LoopWatch* running = nullptr;
// When the frame being painted began; 0 outside a frame.
gint64 frameBegan = 0;

}  // namespace

HostWorkTimer::HostWorkTimer(const std::string& what) : what_(what), began_(g_get_monotonic_time()) {}

HostWorkTimer::~HostWorkTimer() {
  if (running != nullptr) running->noteHostWork(what_, g_get_monotonic_time() - began_);
}

LoopWatch::~LoopWatch() { stop(); }

void LoopWatch::noteHostWork(const std::string& what, gint64 us) {
  if (us <= hostWorkUs_) return;
  hostWorkUs_ = us;
  hostWork_ = what;
}

void LoopWatch::noteFrame(gint64 us) { frameUs_ = std::max(frameUs_, us); }

void noteFramePainting() { frameBegan = g_get_monotonic_time(); }

void noteFramePainted() {
  if (running != nullptr && frameBegan != 0) running->noteFrame(g_get_monotonic_time() - frameBegan);
  frameBegan = 0;
}

void LoopWatch::start() {
  stop();
  maxLateUs_ = 0;
  samples_ = 0;
  hostWorkUs_ = 0;
  hostWork_.clear();
  frameUs_ = 0;
  running = this;
  source_ = g_timeout_source_new(kTickMs);
  // Above input, redraws and command replies: only work already running
  // can hold a tick back.
  g_source_set_priority(source_, G_PRIORITY_HIGH);
  g_source_set_callback(source_, tick, this, nullptr);
  g_source_attach(source_, g_main_context_get_thread_default());
}

Json LoopWatch::stop() {
  if (running == this) running = nullptr;
  if (source_ != nullptr) {
    g_source_destroy(source_);
    g_source_unref(source_);
    source_ = nullptr;
  }
  return {{"maxStallMs", static_cast<double>(maxLateUs_) / 1000.0},
          {"samples", samples_},
          {"hostWorkMs", static_cast<double>(hostWorkUs_) / 1000.0},
          {"hostWork", hostWork_},
          {"frameMs", static_cast<double>(frameUs_) / 1000.0}};
}

gboolean LoopWatch::tick(gpointer data) {
  auto* self = static_cast<LoopWatch*>(data);
  // The timeout's ready time is still the instant it was due: it moves on
  // only after this callback returns.
  const gint64 late = g_get_monotonic_time() - g_source_get_ready_time(self->source_);
  self->maxLateUs_ = std::max(self->maxLateUs_, late);
  ++self->samples_;
  return G_SOURCE_CONTINUE;
}

void registerLoopWatchCommands(CommandTable& table) {
  auto watch = std::make_shared<LoopWatch>();
  table.add(Command{"loop_watch_start", {}, [watch](const Json&) {
                      watch->start();
                      return Outcome::success();
                    }, {}, true});
  table.add(Command{"loop_watch_stop", {}, [watch](const Json&) { return Outcome::success(watch->stop()); }, {},
                    true});
}

}  // namespace folium
