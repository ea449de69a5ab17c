#pragma once

#include <cstdint>
#include <string>

namespace folium::test {

// The text of thesis version `i`, the same in the writer and in the test that
// checks what the writer left behind. Sizes differ from one version to the
// next by up to two megabytes, so a file cut short or mixed from two versions
// can never pass for a whole one.
inline std::string thesisVersion(uint64_t i) {
  static const char* const kWords[] = {
      "la",        "ricerca",  "dimostra", "che",      "il",        "modello",     "proposto", "è",
      "coerente",  "con",      "i",        "dati",     "raccolti",  "nell'ambito", "della",    "analisi",
      "qualitativa", "perciò", "si",       "può",      "affermare", "l'ipotesi",   "più",      "città",
      "università", "studenti", "risultati", "capitolo", "tabella",  "figura",      "perché",   "metodo"};
  constexpr uint64_t kWordCount = sizeof kWords / sizeof kWords[0];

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

}  // namespace folium::test
