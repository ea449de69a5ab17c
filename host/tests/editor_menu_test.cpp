/*
 * Exercises the editor_menu_set command, which checks a list of id and label objects and, only
 * when every entry passes, replaces the list held by an EditorMenuEntries. The tests also cover
 * the limits that parseEditorMenuEntries enforces and how menuItemLabel escapes underscores.
 */
#include "editor_menu.h"

#include "test_support.h"

namespace folium {
namespace {

using test::call;

Json entry(const std::string& id, const std::string& label) { return Json{{"id", id}, {"label", label}}; }

TEST(EditorMenu, TakesSoundEntriesInOrderAndReplacesTheLastList) {
  EditorMenuEntries entries;
  CommandTable table;
  // The command keeps the pointer and writes accepted lists straight into entries.
  registerEditorMenuCommand(table, &entries);
  const Json list = Json::array({entry("assistant", "Sinonimi e suggerimenti"), entry("dictate-here", "Detta qui"),
                                 entry("read_aloud2", "朗读 «qui»")});
  ASSERT_TRUE(call(table, "editor_menu_set", {{"entries", list}}).ok);
  const std::vector<EditorMenuEntry> expected = {
      {"assistant", "Sinonimi e suggerimenti"}, {"dictate-here", "Detta qui"}, {"read_aloud2", "朗读 «qui»"}};
  // Order is preserved, and ids with hyphens, underscores and digits pass, as do labels with
  // non-ASCII text.
  EXPECT_EQ(entries.entries(), expected);
  EXPECT_TRUE(entries.has("dictate-here"));
  EXPECT_FALSE(entries.has("dictate"));

  // A frozen thesis registers nothing: the menu is WebKit's alone again.
  ASSERT_TRUE(call(table, "editor_menu_set", {{"entries", Json::array()}}).ok);
  EXPECT_TRUE(entries.entries().empty());
}

// Each case starts from a fresh table holding one entry. After a refusal that entry is still
// there, so a bad list never partly replaces the old one.
TEST(EditorMenu, RefusesAnUnsoundListAndKeepsThePreviousOne) {
  const std::string longLabel(kMaxEditorMenuLabelBytes + 1, 'a');
  Json tooMany = Json::array();
  // Counting up to and including the maximum builds one entry more than allowed.
  for (std::size_t i = 0; i <= kMaxEditorMenuEntries; ++i) tooMany.push_back(entry("e" + std::to_string(i), "Voce"));
  const std::pair<const char*, Json> cases[] = {
      {"not a list", Json{{"id", "assistant"}}},
      {"too many entries", tooMany},
      {"entry not an object", Json::array({"assistant"})},
      {"no id", Json::array({Json{{"label", "Voce"}}})},
      {"id not text", Json::array({Json{{"id", 3}, {"label", "Voce"}}})},
      {"empty id", Json::array({entry("", "Voce")})},
      {"id with a space", Json::array({entry("my entry", "Voce")})},
      {"id with a dot", Json::array({entry("app.quit", "Voce")})},
      {"id not ASCII", Json::array({entry("voce-è", "Voce")})},
      {"id starting with a digit", Json::array({entry("1st", "Voce")})},
      {"upper-case id", Json::array({entry("Assistant", "Voce")})},
      {"id too long", Json::array({entry(std::string(kMaxEditorMenuIdBytes + 1, 'a'), "Voce")})},
      {"repeated id", Json::array({entry("assistant", "Uno"), entry("assistant", "Due")})},
      {"no label", Json::array({Json{{"id", "assistant"}}})},
      {"blank label", Json::array({entry("assistant", "   ")})},
      {"label too long", Json::array({entry("assistant", longLabel)})},
      {"label with a line break", Json::array({entry("assistant", "Sinonimi\ne suggerimenti")})},
      {"label with a C1 control", Json::array({entry("assistant", "Voce\xc2\x85")})},
      {"label not UTF-8", Json::array({entry("assistant", "Voce \xff")})},
  };
  for (const auto& [what, list] : cases) {
    EditorMenuEntries entries;
    entries.set({{"assistant", "Sinonimi e suggerimenti"}});
    CommandTable table;
    registerEditorMenuCommand(table, &entries);
    const Outcome out = call(table, "editor_menu_set", {{"entries", list}});
    EXPECT_FALSE(out.ok) << what;
    EXPECT_FALSE(out.error.empty()) << what;
    EXPECT_EQ(entries.entries(), (std::vector<EditorMenuEntry>{{"assistant", "Sinonimi e suggerimenti"}})) << what;
  }
}

TEST(EditorMenu, AcceptsTheLongestIdAndLabelAndTheFullCount) {
  Json list = Json::array();
  for (std::size_t i = 0; i < kMaxEditorMenuEntries; ++i) {
    // The index suffix keeps the ids distinct. With a single-digit index the id is exactly the
    // maximum length.
    list.push_back(entry(std::string(kMaxEditorMenuIdBytes - 1, 'a') + std::to_string(i),
                         std::string(kMaxEditorMenuLabelBytes, 'x')));
  }
  std::vector<EditorMenuEntry> out;
  // An empty string means success. Any other string is the refusal message.
  EXPECT_EQ(parseEditorMenuEntries(list, out), "");
  EXPECT_EQ(out.size(), kMaxEditorMenuEntries);
}

// Every underscore is doubled, so _Detta qui_ becomes __Detta qui__ and a__b becomes a____b, and
// each shows as written.
TEST(EditorMenu, LabelsShowUnderscoresAsWritten) {
  EXPECT_EQ(menuItemLabel("Sinonimi e suggerimenti"), "Sinonimi e suggerimenti");
  EXPECT_EQ(menuItemLabel("_Detta qui_ a__b"), "__Detta qui__ a____b");
}

}  // namespace
}  // namespace folium
