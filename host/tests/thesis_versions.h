#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace folium::test {

namespace versions_detail {

inline const char* const kWords[] = {
    "la",        "ricerca",  "dimostra", "che",      "il",        "modello",     "proposto", "è",
    "coerente",  "con",      "i",        "dati",     "raccolti",  "nell'ambito", "della",    "analisi",
    "qualitativa", "perciò", "si",       "può",      "affermare", "l'ipotesi",   "più",      "città",
    "università", "studenti", "risultati", "capitolo", "tabella",  "figura",      "perché",   "metodo"};
constexpr uint64_t kWordCount = sizeof kWords / sizeof kWords[0];

// Paragraphs of words drawn from `seed`, as JSON string items, until `size`.
inline void appendParagraphs(std::string& out, uint64_t seed, size_t size) {
  uint64_t state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
  for (int paragraph = 0; out.size() < size; ++paragraph) {
    if (paragraph > 0) out += ',';
    out += '"';
    for (int word = 0; word < 90; ++word) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      if (word > 0) out += ' ';
      out += kWords[(state >> 33) % kWordCount];
    }
    out += ".\"";
  }
}

}  // namespace versions_detail

// The text of thesis version `i`, the same in the writer and in the test that
// checks what the writer left behind. Sizes differ from one version to the
// next by up to two megabytes, so a file cut short or mixed from two versions
// can never pass for a whole one.
inline std::string thesisVersion(uint64_t i) {
  using versions_detail::kWordCount;
  using versions_detail::kWords;

  const size_t size = 1'000'000 + (i * 7919 % 2001) * 1000;
  std::string out;
  out.reserve(size + 4096);
  out += "{\"format\":\"folium\",\"version\":" + std::to_string(i) + ",\"chapters\":[";
  uint64_t state = i * 6364136223846793005ULL + 1442695040888963407ULL;
  for (int chapter = 1; out.size() < size; ++chapter) {
    if (chapter > 1) out += ',';
    out += "{\"title\":\"Capitolo " + std::to_string(chapter) + "\",\"paragraphs\":[";
    for (int paragraph = 0; paragraph < 60 && out.size() < size; ++paragraph) {
      if (paragraph > 0) out += ',';
      out += '"';
      for (int word = 0; word < 90; ++word) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        if (word > 0) out += ' ';
        out += kWords[(state >> 33) % kWordCount];
      }
      out += ".\"";
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

// The same kind of thesis saved by pieces: twelve chapters, each rewritten
// every fourth version and not all at once, so every save sends about three
// chapters and reads the others back from the last save. A chapter's text
// depends only on its number and the version that last rewrote it; its
// size changes with each rewrite, so a file mixed from two versions cannot
// pass for one.
inline constexpr int kPieceChapters = 12;

struct ThesisPart {
  std::string literal;  // when `chapter` < 0
  int chapter = -1;
  uint64_t revision = 0;
};

inline uint64_t chapterRevision(int chapter, uint64_t version) {
  const uint64_t since = (version + static_cast<uint64_t>(chapter)) % 4;
  return version >= since ? version - since : 0;
}

inline std::string chapterKey(int chapter, uint64_t revision) {
  return "cap-" + std::to_string(chapter) + ":r" + std::to_string(revision);
}

inline std::string chapterText(int chapter, uint64_t revision) {
  const size_t size = 40'000 + ((static_cast<uint64_t>(chapter) * 31 + revision * 7919) % 160) * 1000;
  std::string out;
  out.reserve(size + 1024);
  versions_detail::appendParagraphs(out, revision * 977 + static_cast<uint64_t>(chapter), size);
  return out;
}

inline std::vector<ThesisPart> thesisPieces(uint64_t version) {
  std::vector<ThesisPart> parts;
  std::string glue = "{\"format\":\"folium\",\"version\":" + std::to_string(version) + ",\"chapters\":[";
  for (int chapter = 0; chapter < kPieceChapters; ++chapter) {
    if (chapter > 0) glue += ',';
    glue += "{\"title\":\"Capitolo " + std::to_string(chapter + 1) + "\",\"paragraphs\":[";
    parts.push_back({std::move(glue)});
    parts.push_back({{}, chapter, chapterRevision(chapter, version)});
    glue = "]}";
  }
  parts.push_back({glue + "]}"});
  return parts;
}

inline std::string pieceThesisVersion(uint64_t version) {
  std::string out;
  for (const ThesisPart& part : thesisPieces(version)) {
    out += part.chapter < 0 ? part.literal : chapterText(part.chapter, part.revision);
  }
  return out;
}

}  // namespace folium::test
