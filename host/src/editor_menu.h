#pragma once

#include "command_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace folium {

// One entry the page adds to the editor's context menu. The page names it
// (its words follow the interface language); the host only shows it and
// says back which id was chosen.
struct EditorMenuEntry {
  std::string id;
  std::string label;
  bool operator==(const EditorMenuEntry&) const = default;
};

// A menu has room for a few of the app's own entries, not a list the page
// could grow without end.
inline constexpr std::size_t kMaxEditorMenuEntries = 8;
inline constexpr std::size_t kMaxEditorMenuIdBytes = 32;
inline constexpr std::size_t kMaxEditorMenuLabelBytes = 120;

// The entries the page registered last, read by the context menu on the main
// thread. An empty list (a frozen thesis, another page) adds nothing.
class EditorMenuEntries {
 public:
  void set(std::vector<EditorMenuEntry> entries) { entries_ = std::move(entries); }
  void clear() { entries_.clear(); }
  const std::vector<EditorMenuEntry>& entries() const { return entries_; }
  bool has(std::string_view id) const;

 private:
  std::vector<EditorMenuEntry> entries_;
};

// Reads the page's list [{id, label}] into `out`; answers an error text, or an
// empty string when every entry is sound. Ids are short ASCII identifiers, each
// once; labels are short, valid UTF-8 without control characters.
std::string parseEditorMenuEntries(const Json& list, std::vector<EditorMenuEntry>& out);

// The label as a menu item shows it: the toolkit reads "_" as the mark of an
// access key, and a label from the page must read as written.
std::string menuItemLabel(std::string_view label);

// editor_menu_set: replaces the registered entries. `entries` may be null where
// nothing shows a menu (listing the commands).
void registerEditorMenuCommand(CommandTable& table, EditorMenuEntries* entries);

}  // namespace folium
