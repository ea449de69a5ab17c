#include "secrets.h"

#include "gobject_ptr.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace folium {

namespace {

const SecretSchema kSchema = {
    "app.folium.desktop.Secret",
    SECRET_SCHEMA_NONE,
    {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

constexpr char kUnavailable[] = "archivio dei segreti non disponibile: ";

enum class Op { Read, Write, Delete };

// Everything the worker thread needs and produces; owned by the GTask.
struct Job {
  Op op;
  std::string key;
  std::string value;
  Reply reply;
  // Filled by the worker, read in the completion callback on the main context.
  std::optional<std::string> found;
  std::string error;

  ~Job() {
    // Secret values should not linger in freed memory.
    explicit_bzero(value.data(), value.size());
    if (found) explicit_bzero(found->data(), found->size());
  }
};

std::string unavailable(const GError* error) {
  return std::string(kUnavailable) + (error->message != nullptr ? error->message : "");
}

void work(GTask*, gpointer, gpointer taskData, GCancellable*) {
  Job& job = *static_cast<Job*>(taskData);
  g_autoptr(GError) error = nullptr;
  switch (job.op) {
    case Op::Read: {
      gchar* value = secret_password_lookup_sync(&kSchema, nullptr, &error, "key", job.key.c_str(), nullptr);
      if (error != nullptr) {
        job.error = unavailable(error);
      } else if (value != nullptr) {
        job.found = value;
      }
      // Wipes the memory before freeing it.
      secret_password_free(value);
      break;
    }
    case Op::Write: {
      std::string label = "Folium: " + job.key;
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), job.value.c_str(), nullptr,
                                 &error, "key", job.key.c_str(), nullptr);
      if (error != nullptr) job.error = unavailable(error);
      break;
    }
    case Op::Delete:
      // FALSE without an error means there was nothing to delete, which is fine.
      secret_password_clear_sync(&kSchema, nullptr, &error, "key", job.key.c_str(), nullptr);
      if (error != nullptr) job.error = unavailable(error);
      break;
  }
}

void finished(GObject*, GAsyncResult* result, gpointer) {
  Job& job = *static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
  if (!job.error.empty()) {
    job.reply(Outcome::failure(std::move(job.error)));
  } else if (job.op == Op::Read && job.found) {
    job.reply(Outcome::success(std::move(*job.found)));
  } else {
    job.reply(Outcome::success());
  }
}

void start(Op op, std::string key, std::string value, Reply reply) {
  if (!isValidSecretName(key)) {
    reply(Outcome::failure("nome del segreto non valido"));
    return;
  }
  auto job = std::make_unique<Job>();
  job->op = op;
  job->key = std::move(key);
  job->value = std::move(value);
  job->reply = std::move(reply);
  // The task captures the current thread-default main context: `finished`
  // runs there, on the thread that dispatched the command.
  g_autoptr(GTask) task = g_task_new(nullptr, nullptr, finished, nullptr);
  g_task_set_task_data(task, job.release(), destroyOwned<Job>);
  // libsecret's sync calls may wait on the bus for a long time (a service
  // being started, a prompt): never on the main thread.
  g_task_run_in_thread(task, work);
}

const std::string& text(const Json& args, const char* name) { return args.at(name).get_ref<const std::string&>(); }

}  // namespace

bool isValidSecretName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

void registerSecretCommands(CommandTable& table) {
  const ArgDef key{"key", ArgType::String};
  table.add(Command{"secret_read", {key}, {}, [](const Json& args, Reply reply) {
                      start(Op::Read, text(args, "key"), {}, std::move(reply));
                    }});
  table.add(Command{"secret_write", {key, {"value", ArgType::String}}, {}, [](const Json& args, Reply reply) {
                      start(Op::Write, text(args, "key"), text(args, "value"), std::move(reply));
                    }});
  table.add(Command{"secret_delete", {key}, {}, [](const Json& args, Reply reply) {
                      start(Op::Delete, text(args, "key"), {}, std::move(reply));
                    }});
}

}  // namespace folium
