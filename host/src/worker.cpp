#include "worker.h"

#include "gobject_ptr.h"

#include <gio/gio.h>

#include <utility>

namespace folium {

namespace {

struct Job {
  Work work;
  Reply reply;
  Outcome outcome;
};

void runJob(GTask* task) {
  Job& job = *static_cast<Job*>(g_task_get_task_data(task));
  try {
    job.outcome = job.work();
  } catch (...) {
    job.outcome = Outcome::failure("unexpected failure off the main thread");
  }
  // The arguments (a whole thesis, say) are freed here rather than on the
  // main thread once the answer is out.
  job.work = nullptr;
  g_task_return_boolean(task, TRUE);
}

void finished(GObject*, GAsyncResult* result, gpointer) {
  Job& job = *static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
  // Taken out so the reply (which may hold the page's request) is also
  // released here, on the main thread, whichever thread drops the task last.
  Reply reply = std::move(job.reply);
  reply(std::move(job.outcome));
}

GTask* newTask(Work work, Reply reply) {
  auto job = std::make_unique<Job>(Job{std::move(work), std::move(reply), {}});
  // Captures the thread-default main context: `finished` runs there.
  GTask* task = g_task_new(nullptr, nullptr, finished, nullptr);
  g_task_set_task_data(task, job.release(), destroyOwned<Job>);
  return task;
}

Work bind(std::string name, std::shared_ptr<const SyncHandler> handler, Json args) {
  return [name = std::move(name), handler = std::move(handler), args = std::move(args)] {
    return runHandler(name, *handler, args);
  };
}

}  // namespace

SerialQueue::SerialQueue() {
  // Shared (non-exclusive) threads, at most one at a time for this queue, so
  // its jobs run one after another in push order. No thread starts until the
  // first job arrives.
  pool_ = g_thread_pool_new(run, nullptr, 1, FALSE, nullptr);
}

SerialQueue::~SerialQueue() { g_thread_pool_free(pool_, FALSE, TRUE); }

void SerialQueue::push(Work work, Reply reply) {
  g_autoptr(GError) error = nullptr;
  // The queue keeps the task even when no thread could be started now; one
  // will take it up as soon as it can.
  if (!g_thread_pool_push(pool_, newTask(std::move(work), std::move(reply)), &error)) {
    g_warning("worker: %s", error->message);
  }
}

void SerialQueue::run(gpointer task, gpointer) {
  // The queue's reference, taken over from push().
  GObjectPtr<GTask> owned(G_TASK(task));
  runJob(owned.get());
}

void runOffMainThread(Work work, Reply reply) {
  g_autoptr(GTask) task = newTask(std::move(work), std::move(reply));
  g_task_run_in_thread(task, [](GTask* t, gpointer, gpointer, GCancellable*) { runJob(t); });
}

AsyncHandler onQueue(std::shared_ptr<SerialQueue> queue, std::string name, SyncHandler handler) {
  auto shared = std::make_shared<const SyncHandler>(std::move(handler));
  return [queue = std::move(queue), name = std::move(name), shared](Json args, Reply reply) {
    queue->push(bind(name, shared, std::move(args)), std::move(reply));
  };
}

AsyncHandler offMainThread(std::string name, SyncHandler handler) {
  auto shared = std::make_shared<const SyncHandler>(std::move(handler));
  return [name = std::move(name), shared](Json args, Reply reply) {
    runOffMainThread(bind(name, shared, std::move(args)), std::move(reply));
  };
}

}  // namespace folium
