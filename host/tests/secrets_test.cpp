/*
 * Tests the secret_read, secret_write and secret_delete commands registered into a CommandTable.
 * runToReply dispatches one command on a fresh GLib main context made thread-default, then runs a
 * loop on it until the reply callback quits it. The fixture checks that every reply arrived on the
 * test's own thread. Name checks run anywhere, the round trip needs FOLIUM_TEST_KEYRING=1, and the
 * unavailable case points the session bus at a socket that does not exist.
 */
#include "secrets.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

namespace folium {
namespace {

// Runs one command to its reply on a private main context, as the app's main
// loop would, and notes the thread the reply arrived on.
struct Answer {
  Outcome outcome;
  std::thread::id thread;
};

// Pushing the context first means GIO work started inside dispatch reports back to it. If the
// callback already ran during dispatch the loop is skipped; otherwise it runs until the reply or
// the 60 s guard.
Answer runToReply(const CommandTable& table, const std::string& name, const Json& args) {
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  GMainLoop* loop = g_main_loop_new(context, FALSE);
  std::optional<Answer> answer;
  table.dispatch(name, args, [&](Outcome o) {
    answer = Answer{std::move(o), std::this_thread::get_id()};
    g_main_loop_quit(loop);
  });
  if (!answer) {
    // Only so a wedged service fails the test instead of hanging it.
    GSource* guard = g_timeout_source_new_seconds(60);
    g_source_set_callback(guard, [](gpointer l) {
      g_main_loop_quit(static_cast<GMainLoop*>(l));
      return G_SOURCE_REMOVE;
    }, loop, nullptr);
    g_source_attach(guard, context);
    g_main_loop_run(loop);
    // Removes the guard from the context in case it never fired, then drops the reference taken
    // when it was created.
    g_source_destroy(guard);
    g_source_unref(guard);
  }
  g_main_loop_unref(loop);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  // No reply becomes a failure with a default thread id, so the fixture's thread check fails as
  // well.
  return answer.value_or(Answer{Outcome::failure("no reply"), {}});
}

// Only the exact value "1" enables the keyring tests; unset or any other text leaves them skipped.
bool underTestKeyring() {
  const char* flag = std::getenv("FOLIUM_TEST_KEYRING");
  return flag != nullptr && std::string(flag) == "1";
}

class Secrets : public ::testing::Test {
 protected:
  void SetUp() override { registerSecretCommands(table); }
  Outcome run(const std::string& name, const Json& args) {
    Answer answer = runToReply(table, name, args);
    EXPECT_EQ(answer.thread, std::this_thread::get_id()) << "reply must come back on the dispatching thread";
    return answer.outcome;
  }
  CommandTable table;
};

// Valid names, as the cases show, are 1 to 64 ASCII letters and digits; empty, punctuation, space,
// an accented letter or 65 characters are refused. Every command must refuse them with the same
// fixed error.
TEST_F(Secrets, KeyNamesAreCheckedFirst) {
  const std::pair<std::string, bool> names[] = {
      {"deeplKey", true}, {"openaiKey2", true}, {std::string(64, 'k'), true},
      {"", false},        {"deepl-key", false}, {"deepl_key", false}, {"a.b", false},
      {"chiavè", false},  {"a b", false},       {std::string(65, 'k'), false},
  };
  for (const auto& [name, valid] : names) {
    EXPECT_EQ(isValidSecretName(name), valid) << name;
    if (valid) continue;
    // Refused without reaching any service, so this runs anywhere.
    for (const char* command : {"secret_read", "secret_write", "secret_delete"}) {
      Outcome out = run(command, {{"key", name}, {"value", "v"}});
      EXPECT_EQ(out.error, "nome del segreto non valido") << command << " " << name;
    }
  }
}

// Reading an absent key gives null, and a write replies null. Overwriting replaces, other keys are
// untouched, and deleting twice is not an error.
TEST_F(Secrets, RoundTripThroughTheKeyring) {
  if (!underTestKeyring()) GTEST_SKIP() << "needs run-with-keyring.sh (never the user's own keyring)";
  EXPECT_EQ(run("secret_read", {{"key", "deeplKey"}}).value, nullptr);

  Outcome wrote = run("secret_write", {{"key", "deeplKey"}, {"value", "k-123:fx è"}});
  ASSERT_TRUE(wrote.ok) << wrote.error;
  EXPECT_EQ(wrote.value, nullptr);
  ASSERT_TRUE(run("secret_write", {{"key", "otherKey"}, {"value", "other"}}).ok);
  EXPECT_EQ(run("secret_read", {{"key", "deeplKey"}}).value, "k-123:fx è");

  ASSERT_TRUE(run("secret_write", {{"key", "deeplKey"}, {"value", "replaced"}}).ok);
  EXPECT_EQ(run("secret_read", {{"key", "deeplKey"}}).value, "replaced");

  ASSERT_TRUE(run("secret_delete", {{"key", "deeplKey"}}).ok);
  EXPECT_EQ(run("secret_read", {{"key", "deeplKey"}}).value, nullptr);
  EXPECT_EQ(run("secret_read", {{"key", "otherKey"}}).value, "other");
  Outcome again = run("secret_delete", {{"key", "deeplKey"}});
  EXPECT_TRUE(again.ok) << "deleting a missing secret is not an error: " << again.error;
}

// Each command's error must start with the fixed prefix and carry the underlying cause after it.
TEST_F(Secrets, WithoutAServiceEveryCommandSaysTheStoreIsUnavailable) {
  if (underTestKeyring()) GTEST_SKIP() << "this process already talks to a bus";
  // Set before the first bus connection of the process, which GLib then caches.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/folium-test-bus", 1);
  const std::string prefix = "archivio dei segreti non disponibile: ";
  for (const char* command : {"secret_read", "secret_write", "secret_delete"}) {
    Outcome out = run(command, {{"key", "deeplKey"}, {"value", "v"}});
    ASSERT_FALSE(out.ok) << command;
    EXPECT_EQ(out.error.rfind(prefix, 0), 0u) << out.error;
    EXPECT_GT(out.error.size(), prefix.size()) << "the cause is kept";
  }
}

}  // namespace
}  // namespace folium
