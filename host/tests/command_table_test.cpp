/*
 * Drives CommandTable through dispatch and the shared call helper, covering routing by name,
 * argument checks that run before any handler, handler exceptions turned into error outcomes, the
 * single-reply rule for asynchronous handlers, and describeCommands. A Command is built from a
 * name, its argument specs, a synchronous handler, an asynchronous handler taking a Reply, and
 * optionally an automation-only flag. Each argument spec is a name, a type and an optional flag.
 */
#include "command_table.h"

#include "test_support.h"

#include <stdexcept>

namespace folium {
namespace {

using test::call;

// Lets a test prove whether a handler ran and which arguments object it was actually given.
struct Recorded {
  int runs = 0;
  Json args;
};

// The handlers capture seen by reference, so the Recorded must outlive the returned table. Each
// command fills only the synchronous handler slot.
CommandTable tableWith(Recorded& seen) {
  CommandTable table;
  table.add(Command{"read_text_file",
                    {{"path", ArgType::String}},
                    [&seen](const Json& args) {
                      ++seen.runs;
                      seen.args = args;
                      return Outcome::success("text");
                    },
                    {}});
  table.add(Command{"print_to_pdf",
                    {{"widthPt", ArgType::Number}, {"heightPt", ArgType::Number}, {"title", ArgType::String, true}},
                    [&seen](const Json& args) {
                      ++seen.runs;
                      seen.args = args;
                      return Outcome::success();
                    },
                    {}});
  table.add(Command{"no_args", {}, [&seen](const Json& args) {
                      ++seen.runs;
                      seen.args = args;
                      return Outcome::success(true);
                    }, {}});
  return table;
}

TEST(CommandTable, RoutesByExactName) {
  Recorded seen;
  CommandTable table = tableWith(seen);
  Outcome ok = call(table, "read_text_file", {{"path", "/x"}});
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.value, "text");
  EXPECT_EQ(seen.runs, 1);

  // Matching is exact: a change of case, a trailing space or an empty name all miss, and the error
  // repeats the name verbatim. The run count stays at 1.
  for (const char* name : {"Read_Text_File", "read_text_file ", "foo", ""}) {
    Outcome out = call(table, name, {{"path", "/x"}});
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.error, std::string("unknown command: ") + name);
  }
  EXPECT_EQ(seen.runs, 1);
}

TEST(CommandTable, RefusesBadArgumentsBeforeTheHandlerRuns) {
  struct Case {
    const char* command;
    Json args;
    const char* error;
  };
  // Key lookup is case-sensitive, so Path counts as missing. A null required string is a type
  // error rather than a missing argument. Null arguments count as an empty object. An optional
  // argument that is present is still type-checked.
  const Case cases[] = {
      {"read_text_file", Json::object(), "command read_text_file: missing argument `path`"},
      {"read_text_file", {{"Path", "/x"}}, "command read_text_file: missing argument `path`"},
      {"read_text_file", {{"path", 3}}, "command read_text_file: argument `path` must be a string"},
      {"read_text_file", {{"path", nullptr}}, "command read_text_file: argument `path` must be a string"},
      {"read_text_file", nullptr, "command read_text_file: missing argument `path`"},
      {"print_to_pdf", {{"widthPt", 595}, {"heightPt", "842"}}, "command print_to_pdf: argument `heightPt` must be a number"},
      {"print_to_pdf", {{"widthPt", 595}, {"heightPt", 842}, {"title", 1}},
       "command print_to_pdf: argument `title` must be a string"},
  };
  Recorded seen;
  CommandTable table = tableWith(seen);
  for (const Case& c : cases) {
    Outcome out = call(table, c.command, c.args);
    EXPECT_FALSE(out.ok) << c.args;
    EXPECT_EQ(out.error, c.error) << c.args;
  }
  EXPECT_EQ(seen.runs, 0);
}

// An optional argument may be absent or null. Both 595.5 and 842 pass as numbers, so fractional
// and integral values are accepted.
TEST(CommandTable, OptionalArgumentsAcceptAbsenceAndNull) {
  Recorded seen;
  CommandTable table = tableWith(seen);
  EXPECT_TRUE(call(table, "print_to_pdf", {{"widthPt", 595.5}, {"heightPt", 842}}).ok);
  EXPECT_TRUE(call(table, "print_to_pdf", {{"widthPt", 595}, {"heightPt", 842}, {"title", nullptr}}).ok);
  EXPECT_EQ(seen.runs, 2);
}

// A non-object arguments value reaches the handler replaced by an empty object, so handlers can
// index it without a type check.
TEST(CommandTable, ArgumentsThatAreNotAnObjectCountAsEmpty) {
  Recorded seen;
  CommandTable table = tableWith(seen);
  for (const Json& args : {Json(nullptr), Json::array({1}), Json("x")}) {
    Outcome out = call(table, "no_args", args);
    EXPECT_TRUE(out.ok) << args;
    EXPECT_EQ(seen.args, Json::object());
  }
}

// A std::exception becomes its message prefixed with command and the name. A thrown int still
// yields a failure. rfind with position 0 tests only that prefix, because the text from a failing
// args.at comes from the JSON library.
TEST(CommandTable, HandlerExceptionsBecomeErrorTexts) {
  CommandTable table;
  table.add(Command{"boom", {}, [](const Json&) -> Outcome { throw std::runtime_error("disk on fire"); }, {}});
  table.add(Command{"odd", {}, [](const Json&) -> Outcome { throw 42; }, {}});
  // The argument check passes but the handler reads a key the table never promised.
  table.add(Command{"sloppy", {}, [](const Json& args) { return Outcome::success(args.at("x")); }, {}});

  Outcome boom = call(table, "boom");
  EXPECT_FALSE(boom.ok);
  EXPECT_EQ(boom.error, "command boom: disk on fire");
  EXPECT_FALSE(call(table, "odd").ok);
  Outcome sloppy = call(table, "sloppy");
  EXPECT_FALSE(sloppy.ok);
  EXPECT_EQ(sloppy.error.rfind("command sloppy: ", 0), 0u) << sloppy.error;
}

// Bad arguments get an immediate error reply and the handler never runs. A valid call replies only
// when the handler invokes its Reply. Later invocations, and exceptions thrown after the first
// reply, are dropped. An exception thrown before any reply becomes the single error reply.
TEST(CommandTable, AsyncHandlersReplyExactlyOnce) {
  CommandTable table;
  Reply kept;
  table.add(Command{"later", {{"n", ArgType::Number}}, {}, [&kept](const Json&, Reply reply) { kept = reply; }});
  table.add(Command{"throws_after_replying", {}, {}, [](const Json&, Reply reply) {
                      reply(Outcome::success(1));
                      throw std::runtime_error("late");
                    }});
  table.add(Command{"throws_first", {}, {}, [](const Json&, Reply) { throw std::runtime_error("early"); }});

  std::vector<Outcome> replies;
  auto record = [&replies](Outcome o) { replies.push_back(std::move(o)); };

  table.dispatch("later", {{"n", "x"}}, record);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].error, "command later: argument `n` must be a number");
  // An empty Reply converts to false, so this shows the handler was never handed one.
  EXPECT_FALSE(kept) << "handler ran despite bad arguments";

  replies.clear();
  table.dispatch("later", {{"n", 1}}, record);
  EXPECT_TRUE(replies.empty());
  kept(Outcome::success("done"));
  kept(Outcome::success("again"));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].value, "done");

  replies.clear();
  table.dispatch("throws_after_replying", nullptr, record);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].ok);

  replies.clear();
  table.dispatch("throws_first", nullptr, record);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].error, "command throws_first: early");
}

// Output is sorted by name whatever the order of add. Type names are lower-case, and every
// argument lists optional. Only the command flagged as automation-only carries automationOnly. A
// command with only an asynchronous handler is described like the others.
TEST(CommandTable, DescribesEveryCommandSortedByName) {
  CommandTable table;
  auto none = [](const Json&) { return Outcome::success(); };
  table.add(Command{"write_text_file", {{"path", ArgType::String}, {"contents", ArgType::String}}, none, {}});
  table.add(Command{"loop_watch_stop", {}, none, {}, true});
  table.add(Command{"http_request",
                    {{"method", ArgType::String}, {"headers", ArgType::Array}, {"body", ArgType::String, true},
                     {"n", ArgType::Number}, {"on", ArgType::Boolean}, {"o", ArgType::Object}},
                    {}, [](const Json&, Reply) {}});
  const Json expected = Json::parse(R"([
    {"name": "http_request", "args": [
      {"name": "method", "type": "string", "optional": false},
      {"name": "headers", "type": "array", "optional": false},
      {"name": "body", "type": "string", "optional": true},
      {"name": "n", "type": "number", "optional": false},
      {"name": "on", "type": "boolean", "optional": false},
      {"name": "o", "type": "object", "optional": false}]},
    {"name": "loop_watch_stop", "args": [], "automationOnly": true},
    {"name": "write_text_file", "args": [
      {"name": "path", "type": "string", "optional": false},
      {"name": "contents", "type": "string", "optional": false}]}
  ])");
  EXPECT_EQ(describeCommands(table), expected);
}

}  // namespace
}  // namespace folium
