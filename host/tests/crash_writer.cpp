// Saves thesis versions forever through the host's own command table, so a
// test can kill it at any instant and look at what is left on disk.
//
//   crash_writer <target> <appDataDir> <firstVersion>
//
// Prints "wrote <i>" once both the target and the autosave hold version i.

#include "file_commands.h"
#include "main_loop.h"
#include "thesis_versions.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

folium::Json dispatchOrDie(const folium::CommandTable& table, const std::string& name, folium::Json args) {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: crash_writer <target> <appDataDir> <firstVersion>\n");
    return 2;
  }
  const std::string target = argv[1];
  folium::CommandTable table;
  folium::registerFileCommands(table, argv[2]);

  for (uint64_t i = std::strtoull(argv[3], nullptr, 10);; ++i) {
    std::string text = folium::test::thesisVersion(i);
    dispatchOrDie(table, "write_text_file", {{"path", target}, {"contents", text}});
    dispatchOrDie(table, "autosave_write", {{"contents", std::move(text)}});
    std::printf("wrote %llu\n", static_cast<unsigned long long>(i));
    std::fflush(stdout);
  }
}
