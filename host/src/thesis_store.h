#pragma once

#include "command_table.h"
#include "worker.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace folium {

// More text than this waiting for a write is a page gone wrong, not a thesis.
inline constexpr std::size_t kStagedTextCap = std::size_t{512} << 20;

// Piece keys: 1..100 ASCII letters, digits, '_', '.', ':' or '-'.
bool isValidPieceKey(std::string_view key);

// Saving a thesis by pieces, so that after a small edit the page sends only
// the pieces that changed.
//
// thesis_pieces stages text in memory; thesis_write puts the file together
// from literal parts and pieces, each taken from what is staged or, failing
// that, read back from the file the last successful write produced, where
// the store remembers each piece's place and checksum. Anything it cannot
// find, or finds changed, it names as missing and writes nothing, so the
// page sends those pieces and asks again. Nothing is kept in memory past one
// write: the file on disk is the store.
//
// Not thread-safe: every call runs on the file commands' serial queue, which
// also keeps staging and writing in the order the page asked for them.
class ThesisStore {
 public:
  explicit ThesisStore(std::filesystem::path appDataDir, std::size_t stagedCap = kStagedTextCap);

  // thesis_pieces {pieces: [[key, text], ...]} -> null
  Outcome stage(const Json& args);
  // thesis_write {parts, autosave, path?} -> {missing: [keys]}; a part is a
  // literal string, {piece: key}, or a run {pieces: "key key …", between: text}
  // that stands for its pieces with `between` written between each two.
  Outcome write(const Json& args);
  // thesis_index {parts, autosave, path?} -> {indexed: bool}: the page has just
  // read this file and says how it splits into literal parts and pieces
  // ({piece, length} in bytes). When every literal part is where the page says
  // and the pieces fill the rest exactly, the file becomes the one pieces are
  // read back from, so the first save after opening sends only what changed.
  Outcome adopt(const Json& args);

  // Where a piece's text lies in the file of the last successful write.
  struct Span {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint32_t crc = 0;
  };

 private:
  void dropStaged();

  std::filesystem::path dir_;
  std::size_t cap_;
  std::unordered_map<std::string, std::string> staged_;
  std::size_t stagedBytes_ = 0;
  std::filesystem::path indexedFile_;
  std::unordered_map<std::string, Span> index_;
};

// thesis_pieces and thesis_write, run on the file commands' `queue`.
void registerThesisCommands(CommandTable& table, const std::shared_ptr<SerialQueue>& queue,
                            std::filesystem::path appDataDir, std::size_t stagedCap = kStagedTextCap);

}  // namespace folium
