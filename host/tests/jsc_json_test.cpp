#include "jsc_json.h"

#include <gtest/gtest.h>

#include <string>

namespace folium {
namespace {

// Values made by the engine itself, as the page's messages arrive.
class JscJsonTest : public ::testing::Test {
 protected:
  ~JscJsonTest() override { g_object_unref(context); }

  Json read(const char* script) {
    g_autoptr(JSCValue) value = jsc_context_evaluate(context, script, -1);
    return jsonFromJsc(value);
  }

  JSCContext* context = jsc_context_new();
};

TEST_F(JscJsonTest, ArgumentsArriveWholeWhateverTheirShape) {
  struct Case {
    const char* script;
    Json expected;
  };
  const Case cases[] = {
      {"({path: '/tmp/a', text: 'città'})", {{"path", "/tmp/a"}, {"text", "città"}}},
      {"({parts: ['{', {piece: 'k1', length: 12}, '}'], autosave: false, path: null})",
       {{"parts", Json::array({"{", {{"piece", "k1"}, {"length", 12}}, "}"})}, {"autosave", false}, {"path", nullptr}}},
      // Whole numbers stay integers, so size and count checks keep working.
      {"({n: {count: 3, ratio: 0.5, big: 1e21}})", {{"n", {{"count", 3}, {"ratio", 0.5}, {"big", 1e21}}}}},
      // Left out as JSON leaves them out; not-a-number becomes null.
      {"({o: {a: undefined, b: NaN}})", {{"o", {{"b", nullptr}}}}},
      // A NUL inside a text arrives, so it can be refused rather than cutting the text short.
      {"({list: ['a\\u0000b']})", {{"list", Json::array({std::string("a\0b", 3)})}}},
      // A lone surrogate has no JSON text: the walk reads it instead.
      {"({list: ['x\\ud800y']})", {{"list", Json::array({"x\xef\xbf\xbdy"})}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.script), c.expected) << c.script;
}

TEST_F(JscJsonTest, HostileValuesNeitherExhaustTheStackNorHang) {
  // Nested far deeper than any page message: what lies past the limit is dropped.
  const Json deep = read("(() => { let v = {}; for (let i = 0; i < 100000; i++) v = [v]; return {deep: v}; })()");
  int depth = 0;
  for (const Json* at = &deep["deep"]; at->is_array() && !at->empty(); at = &(*at)[0]) ++depth;
  EXPECT_LE(depth, 256);
  EXPECT_GT(depth, 200);

  const Json cyclic = read("(() => { const a = {name: 'a'}; a.self = a; return {a}; })()");
  EXPECT_EQ(cyclic["a"]["name"], "a");

  const Json many = read("({parts: Array.from({length: 20000}, (_, i) => ({piece: 'k' + i, length: i}))})");
  ASSERT_EQ(many["parts"].size(), 20000u);
  EXPECT_EQ(many["parts"][19999], Json({{"piece", "k19999"}, {"length", 19999}}));
}

}  // namespace
}  // namespace folium
