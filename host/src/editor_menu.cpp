/*
 * Validates and stores the editor menu entries the page sends. editor_menu_set parses the array
 * with parseEditorMenuEntries, which checks the count, each id's form, each label's form and
 * duplicate ids. Only when every entry passes does it replace the stored list; any error leaves
 * the previous entries in place. menuItemLabel escapes labels for the toolkit at display time.
 */
#include "editor_menu.h"

#include "utf8.h"

#include <algorithm>

namespace folium {

namespace {

// An id is 1 to 32 bytes: a lower-case ASCII letter, then lower-case letters, digits, '-' or '_'.
// "note-2" passes; "2note" and "Note" fail.
bool isIdentifier(std::string_view id) {
  if (id.empty() || id.size() > kMaxEditorMenuIdBytes) return false;
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!lower(id.front())) return false;
  return std::all_of(id.begin(), id.end(), [&](char c) { return lower(c) || digit(c) || c == '-' || c == '_'; });
}

// Control characters (line breaks included) would bend the menu's layout or hide text.
bool hasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return true;
    // U+0080..U+009F, encoded as C2 80..C2 9F.
    if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f) return true;
  }
  return false;
}

bool isLabel(std::string_view label) {
  if (label.size() > kMaxEditorMenuLabelBytes || !isValidUtf8(label) || hasControlCharacter(label)) return false;
  // Rejects labels made only of spaces, and also the empty label, where find_first_not_of returns
  // npos.
  return label.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

bool EditorMenuEntries::has(std::string_view id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const EditorMenuEntry& e) { return e.id == id; });
}

std::string parseEditorMenuEntries(const Json& list, std::vector<EditorMenuEntry>& out) {
  // Cleared first, so on any error the caller holds an empty list, never a partial one.
  out.clear();
  if (!list.is_array()) return "voci del menu non valide";
  // The count is checked before any item is read.
  if (list.size() > kMaxEditorMenuEntries) return "troppe voci nel menu";
  std::vector<EditorMenuEntry> read;
  for (const Json& item : list) {
    if (!item.is_object()) return "voce del menu non valida";
    const auto id = item.find("id");
    const auto label = item.find("label");
    if (id == item.end() || !id->is_string() || !isIdentifier(id->get_ref<const std::string&>())) {
      return "identificativo della voce del menu non valido";
    }
    if (label == item.end() || !label->is_string() || !isLabel(label->get_ref<const std::string&>())) {
      return "testo della voce del menu non valido";
    }
    EditorMenuEntry entry{id->get<std::string>(), label->get<std::string>()};
    // A linear scan; with at most 8 entries the repeated search stays small.
    if (std::any_of(read.begin(), read.end(), [&](const EditorMenuEntry& e) { return e.id == entry.id; })) {
      return "voce del menu ripetuta";
    }
    read.push_back(std::move(entry));
  }
  out = std::move(read);
  return {};
}

std::string menuItemLabel(std::string_view label) {
  std::string shown;
  shown.reserve(label.size());
  for (char c : label) {
    // Each '_' is doubled: "a_b" becomes "a__b", which the toolkit shows as a_b.
    if (c == '_') shown += '_';
    shown += c;
  }
  return shown;
}

void registerEditorMenuCommand(CommandTable& table, EditorMenuEntries* entries) {
  table.add(Command{"editor_menu_set",
                    {{"entries", ArgType::Array}},
                    [entries](const Json& args) {
                      std::vector<EditorMenuEntry> read;
                      const std::string error = parseEditorMenuEntries(args.at("entries"), read);
                      if (!error.empty()) return Outcome::failure(error);
                      // With a null target the list is still validated, and the answer is the
                      // same.
                      if (entries != nullptr) entries->set(std::move(read));
                      return Outcome::success();
                    },
                    {}});
}

}  // namespace folium
