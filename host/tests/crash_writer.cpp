// Saves thesis versions forever through the host's own command table, so a
// test can kill it at any instant and look at what is left on disk.
//
//   crash_writer <target> <appDataDir> <firstVersion> [plain|pieces|sealed]
//
// plain: write_text_file, then autosave_write, of thesisVersion(i).
// pieces: thesis_write of pieceThesisVersion(i) to the autosave slot and the
// target, sending only the chapters the last save of this process did not
// hold; a fresh process sends none and lets the host say what is missing.
// sealed: as the page saves a password-protected thesis, whose every byte
// changes at each save: thesisVersion(i) staged whole as one piece, in
// slices, then one thesis_write of that piece to the autosave slot and the target.
//
// Prints "wrote <i>" once both the target and the autosave hold version i.

#include "file_commands.h"
#include "main_loop.h"
#include "thesis_versions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using folium::Json;

Json dispatchOrDie(const folium::CommandTable& table, const std::string& name, Json args) {
  std::vector<folium::test::Answered> answers = folium::test::dispatchAll(table, {{name, std::move(args)}});
  if (answers.size() != 1) {
    std::fprintf(stderr, "crash_writer: %s gave %zu answers\n", name.c_str(), answers.size());
    std::exit(1);
  }
  const folium::Outcome& outcome = answers.front().outcome;
  // A save that fails is not a crash: exiting on its own tells the test so.
  if (!outcome.ok) {
    std::fprintf(stderr, "crash_writer: %s failed: %s\n", name.c_str(), outcome.error.c_str());
    std::exit(1);
  }
  return outcome.value;
}

void writePlain(const folium::CommandTable& table, const std::string& target, uint64_t version) {
  std::string text = folium::test::thesisVersion(version);
  dispatchOrDie(table, "write_text_file", {{"path", target}, {"contents", text}});
  dispatchOrDie(table, "autosave_write", {{"contents", std::move(text)}});
}

// Sends chapters as the page would: long ones split across messages.
void stage(const folium::CommandTable& table, const std::vector<folium::test::ThesisPart>& chapters) {
  constexpr size_t kMessage = 96 * 1024;
  Json pieces = Json::array();
  size_t size = 0;
  for (const folium::test::ThesisPart& chapter : chapters) {
    const std::string key = folium::test::chapterKey(chapter.chapter, chapter.revision);
    const std::string text = folium::test::chapterText(chapter.chapter, chapter.revision);
    for (size_t at = 0; at < text.size(); at += kMessage / 2) {
      pieces.push_back(Json::array({key, text.substr(at, kMessage / 2)}));
      size += kMessage / 2;
      if (size >= kMessage) {
        dispatchOrDie(table, "thesis_pieces", {{"pieces", std::exchange(pieces, Json::array())}});
        size = 0;
      }
    }
  }
  if (!pieces.empty()) dispatchOrDie(table, "thesis_pieces", {{"pieces", std::move(pieces)}});
}

void writePieces(const folium::CommandTable& table, const std::string& target, uint64_t version,
                 std::set<std::string>& saved) {
  const std::vector<folium::test::ThesisPart> parts = folium::test::thesisPieces(version);
  Json partsJson = Json::array();
  std::vector<folium::test::ThesisPart> changed;
  for (const folium::test::ThesisPart& part : parts) {
    if (part.chapter < 0) {
      partsJson.push_back(part.literal);
      continue;
    }
    const std::string key = folium::test::chapterKey(part.chapter, part.revision);
    partsJson.push_back({{"piece", key}});
    if (!saved.empty() && !saved.contains(key)) changed.push_back(part);
  }
  stage(table, changed);
  const Json args = {{"parts", partsJson}, {"autosave", true}, {"path", target}};
  Json missing = dispatchOrDie(table, "thesis_write", args)["missing"];
  if (!missing.empty()) {
    std::vector<folium::test::ThesisPart> resend;
    for (const folium::test::ThesisPart& part : parts) {
      if (part.chapter < 0) continue;
      const std::string key = folium::test::chapterKey(part.chapter, part.revision);
      if (std::find(missing.begin(), missing.end(), Json(key)) != missing.end()) resend.push_back(part);
    }
    stage(table, resend);
    missing = dispatchOrDie(table, "thesis_write", args)["missing"];
    if (!missing.empty()) {
      std::fprintf(stderr, "crash_writer: still missing after sending them: %s\n", missing.dump().c_str());
      std::exit(1);
    }
  }
  saved.clear();
  for (const folium::test::ThesisPart& part : parts) {
    if (part.chapter >= 0) saved.insert(folium::test::chapterKey(part.chapter, part.revision));
  }
}

void writeSealed(const folium::CommandTable& table, const std::string& target, uint64_t version) {
  constexpr size_t kSlice = 256 * 1024;
  const std::string key = "sealed.t" + std::to_string(version);
  const std::string text = folium::test::thesisVersion(version);
  for (size_t at = 0; at < text.size(); at += kSlice) {
    dispatchOrDie(table, "thesis_pieces", {{"pieces", Json::array({Json::array({key, text.substr(at, kSlice)})})}});
  }
  Json parts = Json::array();
  parts.push_back({{"piece", key}});
  const Json missing = dispatchOrDie(table, "thesis_write", {{"parts", parts}, {"autosave", true}, {"path", target}})["missing"];
  if (!missing.empty()) {
    std::fprintf(stderr, "crash_writer: the host lost the sealed text it was just sent\n");
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 5 ? argv[4] : "plain";
  if (argc < 4 || argc > 5 || (mode != "plain" && mode != "pieces" && mode != "sealed")) {
    std::fprintf(stderr, "usage: crash_writer <target> <appDataDir> <firstVersion> [plain|pieces|sealed]\n");
    return 2;
  }
  const std::string target = argv[1];
  folium::CommandTable table;
  folium::registerFileCommands(table, argv[2]);

  std::set<std::string> saved;
  for (uint64_t i = std::strtoull(argv[3], nullptr, 10);; ++i) {
    if (mode == "pieces") {
      writePieces(table, target, i, saved);
    } else if (mode == "sealed") {
      writeSealed(table, target, i);
    } else {
      writePlain(table, target, i);
    }
    std::printf("wrote %llu\n", static_cast<unsigned long long>(i));
    std::fflush(stdout);
  }
}
