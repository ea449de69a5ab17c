#pragma once

#include "command_table.h"

#include <glib.h>

#include <functional>
#include <memory>
#include <string>

namespace folium {

// Work that must not hold up the main loop (the disk, the desktop's services)
// runs on a worker thread inside a GTask that owns it; the answer comes back
// on the main context that was the thread default when the work was handed
// over, so a GMainLoop must run there.
using Work = std::function<Outcome()>;

// One worker, one job at a time, in the order they were handed over.
//
// The file commands share one queue rather than one per path: a command may
// touch several files (copy_file reads one and writes another; thesis_write
// reads the file its index points into and writes the autosave slot and the
// thesis file), so per-path queues would need several locks per command to
// keep even one file's writes in order. One queue also gives every command
// the state the page's earlier commands left (a read after a write sees the
// write), and a single disk gains little from parallel writers. The price is
// that a long copy delays a small read behind it, which the page already
// awaits off its typing path.
class SerialQueue {
 public:
  SerialQueue();
  // Waits for every job already handed over: writes the page asked for
  // before the app quit still land.
  ~SerialQueue();
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  void push(Work work, Reply reply);

 private:
  static void run(gpointer task, gpointer);
  GThreadPool* pool_;
};

// Any worker of GIO's shared pool, in no particular order: for jobs that may
// block a long time (a D-Bus call) and must not hold up the file queue.
void runOffMainThread(Work work, Reply reply);

// A command body for the table: `handler` stays a plain function from JSON
// arguments to an outcome, run on `queue`, its exceptions turned into error
// texts as on the main thread.
AsyncHandler onQueue(std::shared_ptr<SerialQueue> queue, std::string name, SyncHandler handler);
AsyncHandler offMainThread(std::string name, SyncHandler handler);

}  // namespace folium
