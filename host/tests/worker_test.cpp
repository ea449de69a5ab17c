/*
 * Tests the two wrappers that move a command handler off the calling thread: onQueue with a
 * SerialQueue, and offMainThread. The handler must run on another thread, while the reply comes on
 * the calling thread only once the main context runs. A handler's exception becomes a failure
 * prefixed "command <name>: ". Work still queued when the table goes away must all run before its
 * scope ends.
 */
#include "worker.h"

#include "test_support.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace folium {
namespace {

// What a handler saw of the thread it ran on.
struct Seen {
  // Atomic because the handler's thread increments it while the test thread reads it.
  std::atomic<int> runs{0};
  std::thread::id thread;
};

// Records the running thread and counts the call. "fail" makes it throw; otherwise it answers with
// `n`, or 0 when `n` is absent.
SyncHandler recording(Seen& seen) {
  return [&seen](const Json& args) {
    seen.thread = std::this_thread::get_id();
    ++seen.runs;
    if (args.contains("fail")) throw std::runtime_error("disco pieno");
    return Outcome::success(args.value("n", 0));
  };
}

TEST(Worker, HandlersRunOffTheCallingThreadAndAnswerOnIt) {
  Seen queued, pooled;
  CommandTable table;
  table.add(Command{"queued", {}, {}, onQueue(std::make_shared<SerialQueue>(), "queued", recording(queued))});
  table.add(Command{"pooled", {}, {}, offMainThread("pooled", recording(pooled))});

  for (const char* name : {"queued", "pooled"}) {
    std::optional<std::thread::id> answeredOn;
    table.dispatch(name, {{"n", 7}}, [&](Outcome outcome) {
      EXPECT_EQ(outcome.value, 7) << name;
      answeredOn = std::this_thread::get_id();
    });
    // dispatch returns before any reply, because the answer waits for the main context.
    EXPECT_FALSE(answeredOn) << name << " answered before the main context ran";
    ASSERT_TRUE(test::runMainContextUntil([&] { return answeredOn.has_value(); })) << name;
    EXPECT_EQ(*answeredOn, std::this_thread::get_id()) << name;
  }
  EXPECT_NE(queued.thread, std::this_thread::get_id());
  EXPECT_NE(pooled.thread, std::this_thread::get_id());

  for (const char* name : {"queued", "pooled"}) {
    // The thrown message comes back as the error, after the command's name.
    EXPECT_EQ(test::call(table, name, {{"fail", true}}).error, std::string("command ") + name + ": disco pieno");
  }
}

TEST(Worker, QueuedJobsFinishBeforeTheTableGoesAway) {
  Seen seen;
  {
    CommandTable table;
    auto slow = [&seen](const Json&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++seen.runs;
      return Outcome::success();
    };
    table.add(Command{"save", {}, {}, onQueue(std::make_shared<SerialQueue>(), "save", slow)});
    // Handed over as the app quits: no main loop will run to take the answers.
    for (int i = 0; i < 5; ++i) table.dispatch("save", Json::object(), [](Outcome) {});
  }
  // All five jobs ran before the table's scope ended, although no reply was ever delivered.
  EXPECT_EQ(seen.runs.load(), 5);
}

}  // namespace
}  // namespace folium
