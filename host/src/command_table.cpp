/*
 * Keeps commands in a map keyed by name and routes each request through it. dispatch looks the
 * name up, turns any non-object arguments into an empty object and checks them with checkArguments
 * against the command's ArgDef list. It then runs either the sync handler through runHandler, or
 * the async handler with a reply wrapped so it fires at most once. Every failure, from an unknown
 * name to a thrown exception, reaches the reply as an Outcome::failure text. describeCommands
 * walks names() and find() to build the JSON listing.
 */
#include "command_table.h"

#include <atomic>
#include <exception>
#include <memory>

namespace folium {

namespace {

// Maps each ArgType to the matching JSON predicate. JSON null matches no type, which is how
// checkArguments rejects a null given for a required argument.
bool hasType(const Json& value, ArgType type) {
  switch (type) {
    case ArgType::String: return value.is_string();
    case ArgType::Number: return value.is_number();
    case ArgType::Boolean: return value.is_boolean();
    case ArgType::Array: return value.is_array();
    case ArgType::Object: return value.is_object();
  }
  return false;
}

const char* typeName(ArgType type) {
  switch (type) {
    case ArgType::String: return "a string";
    case ArgType::Number: return "a number";
    case ArgType::Boolean: return "a boolean";
    case ArgType::Array: return "an array";
    case ArgType::Object: return "an object";
  }
  return "?";
}

const char* typeWord(ArgType type) {
  switch (type) {
    case ArgType::String: return "string";
    case ArgType::Number: return "number";
    case ArgType::Boolean: return "boolean";
    case ArgType::Array: return "array";
    case ArgType::Object: return "object";
  }
  return "?";
}

// Only meaningful inside a catch block: the bare throw rethrows the exception in flight so its
// what() text can be read. Anything not derived from std::exception gets a fixed text. With no
// active exception, a bare throw calls std::terminate.
std::string handlerFailure(const std::string& command) {
  try {
    throw;
  } catch (const std::exception& e) {
    return "command " + command + ": " + e.what();
  } catch (...) {
    return "command " + command + ": unexpected failure";
  }
}

}  // namespace

void CommandTable::add(Command command) {
  std::string name = command.name;
  // The key is copied before the Command is moved, so the key is never read from a moved-from
  // object. A second add under the same name replaces the earlier command.
  commands_.insert_or_assign(std::move(name), std::move(command));
}

const Command* CommandTable::find(const std::string& name) const {
  auto it = commands_.find(name);
  // The pointer refers to the map node, so a later add under the same name changes what it points
  // at.
  return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> out;
  out.reserve(commands_.size());
  for (const auto& [name, command] : commands_) out.push_back(name);
  return out;
}

Json describeCommands(const CommandTable& table) {
  Json out = Json::array();
  // names() comes from an ordered map: already sorted by name.
  for (const std::string& name : table.names()) {
    // Dereferenced unchecked: each name came from names() of this same table.
    const Command& command = *table.find(name);
    Json args = Json::array();
    for (const ArgDef& arg : command.args) {
      args.push_back({{"name", arg.name}, {"type", typeWord(arg.type)}, {"optional", arg.optional}});
    }
    Json entry = {{"name", name}, {"args", std::move(args)}};
    // Set only when true, so ordinary commands carry just name and args.
    if (command.automationOnly) entry["automationOnly"] = true;
    out.push_back(std::move(entry));
  }
  return out;
}

std::string checkArguments(const std::string& command, const std::vector<ArgDef>& expected, const Json& args) {
  for (const ArgDef& arg : expected) {
    const Json* value = nullptr;
    if (args.is_object()) {
      auto it = args.find(arg.name);
      if (it != args.end()) value = &*it;
    }
    // For an optional argument, both absence and explicit null are skipped. A required argument
    // that is absent gets the missing-argument text. One present as null falls through to the type
    // check, which null never passes: {"path": null} for a String argument yields "argument `path`
    // must be a string".
    if (value == nullptr || value->is_null()) {
      if (arg.optional) continue;
      if (value == nullptr) return "command " + command + ": missing argument `" + arg.name + "`";
    }
    if (!hasType(*value, arg.type)) {
      return "command " + command + ": argument `" + arg.name + "` must be " + typeName(arg.type);
    }
  }
  // Empty means every expected argument passed; extra keys in args are never examined.
  return {};
}

Outcome runHandler(const std::string& command, const SyncHandler& handler, const Json& args) {
  try {
    // Any exception is caught here, so the caller always gets an Outcome.
    return handler(args);
  } catch (...) {
    return Outcome::failure(handlerFailure(command));
  }
}

void CommandTable::dispatch(const std::string& name, Json args, const Reply& reply) const {
  const Command* command = find(name);
  if (command == nullptr) {
    reply(Outcome::failure("unknown command: " + name));
    return;
  }
  // A call without arguments arrives as null (or anything else the page sent);
  // handlers only ever see an object.
  if (!args.is_object()) args = Json::object();
  if (std::string error = checkArguments(name, command->args, args); !error.empty()) {
    reply(Outcome::failure(std::move(error)));
    return;
  }

  // sync is tried first, and its reply is sent before dispatch returns.
  if (command->sync) {
    reply(runHandler(name, command->sync, args));
    return;
  }

  if (!command->async) {
    reply(Outcome::failure("command " + name + ": no handler"));
    return;
  }
  // A handler may throw after it has already handed the reply to its worker;
  // the page must still see exactly one answer.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  // The flag is shared by every copy of this wrapper. exchange returns the previous value, so only
  // the first call, from any thread, reaches reply; later calls are dropped.
  Reply once = [answered, reply](Outcome outcome) {
    if (!answered->exchange(true)) reply(std::move(outcome));
  };
  try {
    command->async(std::move(args), once);
  } catch (...) {
    // If the handler had already answered before throwing, once drops this failure.
    once(Outcome::failure(handlerFailure(name)));
  }
}

}  // namespace folium
