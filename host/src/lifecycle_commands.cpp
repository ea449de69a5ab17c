#include "lifecycle_commands.h"

#include <cstdio>
#include <memory>

namespace folium {

namespace {

void addSync(CommandTable& table, std::string name, std::vector<ArgDef> args, SyncHandler handler,
            bool automationOnly = false) {
  table.add(Command{std::move(name), std::move(args), std::move(handler), {}, automationOnly});
}

}  // namespace

void registerLifecycleCommands(CommandTable& table, LifecycleHooks hooks) {
  auto shared = std::make_shared<const LifecycleHooks>(std::move(hooks));

  addSync(table, "take_open_files", {}, [shared](const Json&) {
    Json answer = Json::array();
    if (shared->openFiles != nullptr) {
      for (std::string& path : shared->openFiles->take()) answer.push_back(std::move(path));
    }
    return Outcome::success(std::move(answer));
  });

  addSync(table, "confirm_exit", {}, [shared](const Json&) {
    if (shared->confirmExit) shared->confirmExit();
    return Outcome::success();
  });

  // The student's app has no use for these: a page that goes wrong must not
  // be able to write lines of its choosing into the app's log.
  if (!shared->automation) return;

  // The desktop end-to-end run reads these lines from the app's stderr; one
  // write per line keeps them whole when other output interleaves.
  addSync(
      table, "selftest_log", {{"message", ArgType::String}},
      [](const Json& args) {
        std::string line = "[selftest] " + args.at("message").get<std::string>() + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        return Outcome::success();
      },
      true);

  addSync(table, "selftest_target", {}, [](const Json&) { return Outcome::success(); }, true);
  addSync(table, "selftest_whisper", {}, [](const Json&) { return Outcome::success(); }, true);
}

}  // namespace folium
