#pragma once

#include "outcome.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace folium {

enum class ArgType { String, Number, Boolean, Array, Object };

struct ArgDef {
  std::string name;
  ArgType type;
  // Optional arguments accept absence and JSON null.
  bool optional = false;
};

using Reply = std::function<void(Outcome)>;
// Runs to completion on the calling (main) thread; answers come back in request order.
using SyncHandler = std::function<Outcome(const Json& args)>;
// Starts work elsewhere and calls the reply when it ends, in any order. It
// owns the arguments: a worker can take them without a copy.
using AsyncHandler = std::function<void(Json args, Reply reply)>;

struct Command {
  std::string name;
  std::vector<ArgDef> args;
  SyncHandler sync;    // exactly one of sync/async is set
  AsyncHandler async;
  // Registered only for automated runs (end-to-end tests, benchmarks).
  bool automationOnly = false;
};

// Routes a request by exact name, checks its arguments against the command's
// argument list before any handler runs, then hands over to the handler.
class CommandTable {
 public:
  void add(Command command);
  const Command* find(const std::string& name) const;
  std::vector<std::string> names() const;

  // Every failure (unknown name, bad arguments, handler error) reaches `reply`
  // as an error text; `reply` is called exactly once.
  void dispatch(const std::string& name, Json args, const Reply& reply) const;

 private:
  std::map<std::string, Command> commands_;
};

// Every command in the table, sorted by name, as --list-commands prints it:
// [{"name", "args": [{"name", "type", "optional"}]}], with "automationOnly":
// true on the commands only automated runs register.
Json describeCommands(const CommandTable& table);

// Runs a sync handler, turning anything it throws into the command's error text.
Outcome runHandler(const std::string& command, const SyncHandler& handler, const Json& args);

// The error text for an argument that is missing or of the wrong JSON type, or
// an empty string when `args` satisfies `expected`.
std::string checkArguments(const std::string& command, const std::vector<ArgDef>& expected, const Json& args);

}  // namespace folium
