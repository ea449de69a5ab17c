/*
 * Checks the commands that registerLifecycleCommands builds from a LifecycleHooks value:
 * take_open_files drains a shared OpenFiles list, confirm_exit calls the exit hook, and the
 * selftest commands appear only when automation is set. Each test builds its own table and hooks,
 * so no state passes between tests.
 */
#include "lifecycle_commands.h"

#include "test_support.h"

namespace folium {
namespace {

using test::call;

// The second take answers an empty array, so the same paths are not handed out twice.
TEST(LifecycleCommands, TakeOpenFilesEmptiesTheList) {
  OpenFiles files;
  files.append({"/home/u/tesi.folium", "/home/u/bozza.folium"});
  CommandTable table;
  registerLifecycleCommands(table, LifecycleHooks{&files, {}});

  EXPECT_EQ(call(table, "take_open_files").value, Json::array({"/home/u/tesi.folium", "/home/u/bozza.folium"}));
  EXPECT_EQ(call(table, "take_open_files").value, Json::array());
}

TEST(LifecycleCommands, ConfirmExitCallsTheHook) {
  int calls = 0;
  CommandTable table;
  registerLifecycleCommands(table, LifecycleHooks{nullptr, [&calls] { ++calls; }});
  Outcome out = call(table, "confirm_exit", nullptr);
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.value, nullptr);
  EXPECT_EQ(calls, 1);
  // With no OpenFiles given, take_open_files still answers an empty array instead of failing.
  EXPECT_EQ(call(table, "take_open_files").value, Json::array()) << "no list given";
}

// Default hooks with only automation switched on, which is what makes the selftest commands
// register.
LifecycleHooks automated() {
  LifecycleHooks hooks;
  hooks.automation = true;
  return hooks;
}

// Without automation the selftest names are absent from the table; with it they are present and
// marked automationOnly. The two other commands exist either way.
TEST(LifecycleCommands, SelftestCommandsExistOnlyInAutomatedRuns) {
  const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};  // automation, registered
  for (const auto& [automation, registered] : cases) {
    CommandTable table;
    LifecycleHooks hooks;
    hooks.automation = automation;
    registerLifecycleCommands(table, hooks);
    for (const char* name : {"selftest_log", "selftest_target", "selftest_whisper"}) {
      const Command* command = table.find(name);
      EXPECT_EQ(command != nullptr, registered) << name << " automation=" << automation;
      if (command != nullptr) {
        EXPECT_TRUE(command->automationOnly) << name;
      }
    }
    EXPECT_NE(table.find("confirm_exit"), nullptr);
    EXPECT_NE(table.find("take_open_files"), nullptr);
  }
}

TEST(LifecycleCommands, SelftestLogWritesOneTaggedLine) {
  CommandTable table;
  registerLifecycleCommands(table, automated());
  // The message is written to stderr as one line with a "[selftest] " prefix, even when it is
  // empty or holds a newline of its own.
  for (const std::string message : {"", "pronto: 3 file", "a\nb"}) {
    testing::internal::CaptureStderr();
    Outcome out = call(table, "selftest_log", {{"message", message}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[selftest] " + message + "\n");
    EXPECT_TRUE(out.ok);
  }
  // Without a message argument the call fails.
  EXPECT_FALSE(call(table, "selftest_log").ok);
}

TEST(LifecycleCommands, SelftestTargetsAnswerNull) {
  CommandTable table;
  registerLifecycleCommands(table, automated());
  for (const char* name : {"selftest_target", "selftest_whisper"}) {
    Outcome out = call(table, name, nullptr);
    EXPECT_TRUE(out.ok) << name;
    EXPECT_EQ(out.value, nullptr);
  }
}

}  // namespace
}  // namespace folium
