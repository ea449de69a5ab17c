/*
 * Tests the loop watch commands on a private GLib main context: loop_watch_start begins measuring,
 * and loop_watch_stop answers the longest stall, the tick count, the longest HostWorkTimer span
 * with its label, and the longest painted frame. runFor drives the context for a set time and can
 * hold one dispatch to cause a stall on purpose.
 */
#include "loop_watch.h"

#include "test_support.h"

#include <glib.h>

#include <chrono>
#include <thread>

namespace folium {
namespace {

using test::call;

// A private main context standing in for the app's, for the life of a test.
class LoopWatchTest : public ::testing::Test {
 protected:
  // The context is this thread's default for the whole test; TearDown pops it before the last
  // reference is dropped.
  void SetUp() override {
    g_main_context_push_thread_default(context);
    registerLoopWatchCommands(table);
  }
  void TearDown() override {
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  // Runs the loop for `ms`, first doing `block` inside one dispatch when given.
  void runFor(int ms, int blockMs = 0) {
    // The idle source sleeps for blockMs inside one callback, holding the loop so no other source
    // runs meanwhile.
    if (blockMs > 0) {
      GSource* busy = g_idle_source_new();
      g_source_set_callback(busy, [](gpointer m) {
        std::this_thread::sleep_for(std::chrono::milliseconds(GPOINTER_TO_INT(m)));
        return G_SOURCE_REMOVE;
      }, GINT_TO_POINTER(blockMs), nullptr);
      g_source_attach(busy, context);
      g_source_unref(busy);
    }
    // The loop keeps iterating until both the timer has fired and the monotonic deadline has
    // passed, so runFor never returns early.
    const gint64 end = g_get_monotonic_time() + ms * 1000;
    bool done = false;
    GSource* timer = g_timeout_source_new(static_cast<guint>(ms));
    g_source_set_callback(timer, [](gpointer d) {
      *static_cast<bool*>(d) = true;
      return G_SOURCE_REMOVE;
    }, &done, nullptr);
    g_source_attach(timer, context);
    while (!done || g_get_monotonic_time() < end) g_main_context_iteration(context, TRUE);
    g_source_unref(timer);
  }

  GMainContext* context = g_main_context_new();
  CommandTable table;
};

// A stop with no watch ever started answers all zeros. A 40 ms hold must show a stall of at least
// 35 ms, and after a stop the sample count stays frozen while the loop runs on.
TEST_F(LoopWatchTest, ReportsTheLongestStallAndStopsTicking) {
  const Json nothing = {{"maxStallMs", 0.0}, {"samples", 0}, {"hostWorkMs", 0.0}, {"hostWork", ""}, {"frameMs", 0.0}};
  EXPECT_EQ(call(table, "loop_watch_stop").value, nothing) << "stopping a watch that never ran";

  ASSERT_TRUE(call(table, "loop_watch_start").ok);
  // The first tick is due 2 ms in, while the loop is held for 40 ms.
  runFor(60, 40);
  const Json seen = call(table, "loop_watch_stop").value;
  EXPECT_GE(seen["maxStallMs"].get<double>(), 35.0) << seen;
  EXPECT_GE(seen["samples"].get<int>(), 1) << seen;

  runFor(20);
  EXPECT_EQ(call(table, "loop_watch_stop").value["samples"], seen["samples"]) << "ticks after stop";

  // A new watch forgets the last one's figures.
  ASSERT_TRUE(call(table, "loop_watch_start").ok);
  EXPECT_EQ(call(table, "loop_watch_stop").value, nothing);
}

// Only HostWorkTimer spans that end while a watch runs count, and the longest keeps its label: the
// 15 ms "long" span beats the brief "short" one, and the spans before the start and after the stop
// are ignored.
TEST_F(LoopWatchTest, NamesTheLongestPieceOfHostWorkWhileRunning) {
  const std::string shortWork = "short";
  const std::string longWork = "long";
  { const HostWorkTimer unwatched(longWork); }
  ASSERT_TRUE(call(table, "loop_watch_start").ok);
  {
    const HostWorkTimer timed(longWork);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  { const HostWorkTimer timed(shortWork); }
  const Json seen = call(table, "loop_watch_stop").value;
  EXPECT_EQ(seen["hostWork"], "long") << seen;
  EXPECT_GE(seen["hostWorkMs"].get<double>(), 14.0) << seen;
  { const HostWorkTimer afterStop(longWork); }
  ASSERT_TRUE(call(table, "loop_watch_start").ok);
  EXPECT_EQ(call(table, "loop_watch_stop").value["hostWork"], "") << "work after a stop, or before a start, is not counted";
}

// noteFramePainting and noteFramePainted bracket one frame, and only a bracketed frame inside a
// running watch counts; the 8 ms frame must be the longest recorded, at least 7.5 ms.
TEST_F(LoopWatchTest, KeepsTheLongestFramePaintedWhileRunning) {
  auto frame = [](int ms) {
    noteFramePainting();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    noteFramePainted();
  };
  frame(10);
  ASSERT_TRUE(call(table, "loop_watch_start").ok);
  noteFramePainted();  // an end without a start counts nothing
  EXPECT_EQ(call(table, "loop_watch_stop").value["frameMs"], 0.0) << "a frame before the watch, or a lone end";

  ASSERT_TRUE(call(table, "loop_watch_start").ok);
  frame(2);
  frame(8);
  frame(1);
  const Json seen = call(table, "loop_watch_stop").value;
  EXPECT_GE(seen["frameMs"].get<double>(), 7.5) << seen;
  frame(3);
  // A stop leaves the figures in place, so stopping again after a later frame answers exactly what
  // the first stop did.
  EXPECT_EQ(call(table, "loop_watch_stop").value, seen) << "frames after a stop";
}

}  // namespace
}  // namespace folium
