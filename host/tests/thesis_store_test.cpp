/*
 * Tests the thesis commands through the fixture's table: thesis_pieces stages keyed text,
 * thesis_write joins literal strings, single pieces and runs of pieces into the thesis file, the
 * autosave slot or both, and thesis_index adopts a file the page has just opened. Every call goes
 * through test::call, which dispatches and waits for the single reply. A piece that is not staged
 * is read back from the file the previous save wrote, but only while its bytes there still match.
 * When any piece can be found neither way, the write answers with a "missing" list and touches no
 * file. Each test gets its own temporary folder, so the data folder and thesis file start out
 * absent.
 */
#include "thesis_store.h"

#include "file_commands.h"
#include "replace_write.h"
#include "test_support.h"

#include <sys/stat.h>

#include <functional>
#include <map>

namespace folium {
namespace {

namespace fs = std::filesystem;
using test::slurp;
using test::spit;

// A single-piece part is {"piece": key}; a run puts several space-separated keys in one string and
// joins their texts with `between`, so run("x y x", ",") with x = "X" and y = "Y" yields "X,Y,X".
Json piece(const char* key) { return {{"piece", key}}; }
Json run(const char* keys, const char* between) { return {{"pieces", keys}, {"between", between}}; }

class ThesisStoreTest : public ::testing::Test {
 protected:
  // The commands keep their autosave slot under `data`, which the tests later read as
  // data/autosave.folium.
  void SetUp() override { registerFileCommands(table, data); }

  // One thesis_pieces call; `pieces` is an array of [key, text] pairs.
  Outcome stage(Json pieces) { return test::call(table, "thesis_pieces", {{"pieces", std::move(pieces)}}); }
  // With autosave true the same bytes also go to the slot, as well as to `path`.
  Outcome write(Json parts, const fs::path& path, bool autosave = false) {
    return test::call(table, "thesis_write",
                      {{"parts", std::move(parts)}, {"autosave", autosave}, {"path", path.string()}});
  }
  // Without a `path` only the slot is written; the thesis file is never created.
  Outcome writeSlotOnly(Json parts) {
    return test::call(table, "thesis_write", {{"parts", std::move(parts)}, {"autosave", true}});
  }

  // Must stay declared before `data` and `thesis`, because members are initialised in declaration
  // order and both paths are built from it.
  test::TempDir dir;
  const fs::path data = dir / "data";
  const fs::path thesis = dir / "Tesi.folium";
  CommandTable table;
};

// The reply of a write that found every piece and wrote its file.
const Json kNothingMissing = {{"missing", Json::array()}};

// One save after another, each taking some pieces from what was just staged
// and the rest from the file the save before it wrote.
TEST_F(ThesisStoreTest, AssemblesLiteralStagedAndIndexedPieces) {
  // The steps share the fixture's store and file, so each expected answer depends on what the
  // steps before it staged and wrote.
  struct Step {
    const char* what;
    Json staged;  // thesis_pieces calls before the write, in order
    Json parts;
    // The reply value of the write.
    Json answer;
    std::string file;  // what the thesis file holds afterwards
  };
  // Larger than one copy buffer, and not a multiple of it.
  const std::string big = std::string(300'000, 'x') + std::string(300'001, 'y');
  // For example, the fifth step asks for "b", which the fourth step's write did not use, so "b" is
  // reported missing and the file keeps "Nuova Gamma" from the step before.
  const Step steps[] = {
      {"all staged, in several chunks and calls",
       Json::array({Json::array({{"a", "Al"}, {"a", "fa "}}), Json::array({{"a", "e "}, {"b", "Beta"}})}),
       Json::array({"<", piece("a"), "|", piece("b"), ">"}), kNothingMissing, "<Alfa e |Beta>"},
      {"all read back, in another order",
       Json::array(), Json::array({"[", piece("b"), "]", piece("a")}), kNothingMissing, "[Beta]Alfa e "},
      {"read back twice beside a new staged piece",
       Json::array({Json::array({{"c", "Gamma"}})}), Json::array({piece("a"), piece("c"), piece("a")}),
       kNothingMissing, "Alfa e GammaAlfa e "},
      {"staged text replaces the saved text of its piece",
       Json::array({Json::array({{"a", "Nuova "}})}), Json::array({piece("a"), piece("c")}), kNothingMissing,
       "Nuova Gamma"},
      {"a piece the last save did not use is forgotten",
       Json::array(), Json::array({piece("b"), piece("c")}), {{"missing", Json::array({"b"})}}, "Nuova Gamma"},
      {"literal text only, multi-byte", Json::array(), Json::array({"perché ", "è così"}), kNothingMissing,
       "perché è così"},
      {"nothing is left to read back after a save without pieces",
       Json::array(), Json::array({piece("c")}), {{"missing", Json::array({"c"})}}, "perché è così"},
      {"a long piece staged", Json::array({Json::array({{"big", big}})}), Json::array({"(", piece("big"), ")"}),
       kNothingMissing, "(" + big + ")"},
      {"a long piece read back", Json::array(), Json::array({piece("big"), "|", piece("big")}), kNothingMissing,
       big + "|" + big},
      {"a run of staged pieces, one of them twice", Json::array({Json::array({{"x", "X"}, {"y", "Y"}})}),
       Json::array({"[", run("x y x", ","), "]"}), kNothingMissing, "[X,Y,X]"},
      {"runs read back beside a staged piece: of one piece, with nothing between",
       Json::array({Json::array({{"z", "Z"}})}), Json::array({run("y z x", ", "), run("x", "!"), run("z y", "")}),
       kNothingMissing, "Y, Z, XXZY"},
      {"a piece of a run the last save did not use is missing", Json::array(), Json::array({run("x w", ",")}),
       {{"missing", Json::array({"w"})}}, "Y, Z, XXZY"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Each entry is one thesis_pieces call; in the first step "a" arrives as "Al" and then "fa ",
    // and the chunks join into "Alfa ".
    for (const Json& call : step.staged) ASSERT_TRUE(stage(call).ok);
    Outcome out = write(step.parts, thesis);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.value, step.answer);
    // Comparing with == and printing only sizes and the first 40 bytes keeps a failing
    // 600,001-byte case from dumping the whole file.
    const std::string held = slurp(thesis);
    EXPECT_TRUE(held == step.file) << "the file holds " << held.size() << " bytes starting " << held.substr(0, 40)
                                   << ", expected " << step.file.size() << " starting " << step.file.substr(0, 40);
  }
}

TEST_F(ThesisStoreTest, MissingPiecesAreListedOnceAndNothingIsWritten) {
  // Existing contents that must survive the refused write.
  spit(thesis, "versione precedente");
  ASSERT_TRUE(stage(Json::array({{"z", "Zeta"}})).ok);
  const Json parts = Json::array({piece("x"), "-", piece("z"), piece("y"), piece("x")});
  Outcome out = write(parts, thesis, /*autosave=*/true);
  ASSERT_TRUE(out.ok) << out.error;
  // "x" appears twice in the parts but is listed once, before "y", and "z" is absent because it
  // was staged.
  EXPECT_EQ(out.value, Json({{"missing", Json::array({"x", "y"})}}));
  EXPECT_EQ(slurp(thesis), "versione precedente");
  // The refused write does not create the side file beside the thesis either.
  EXPECT_FALSE(fs::exists(sideFileFor(thesis)));
  EXPECT_FALSE(fs::exists(data)) << "not even the autosave folder is made";

  // What was staged before stays for the call that follows.
  ASSERT_TRUE(stage(Json::array({{"x", "Ics"}, {"y", "Ipsilon"}})).ok);
  // "z", staged before the refused write, is still there and joins the newly staged "x" and "y".
  out = write(parts, thesis, true);
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.value, kNothingMissing);
  EXPECT_EQ(slurp(thesis), "Ics-ZetaIpsilonIcs");
  // autosave true put the same bytes in the slot as in the thesis file.
  EXPECT_EQ(slurp(data / "autosave.folium"), "Ics-ZetaIpsilonIcs");
}

// Whatever rewrote the file behind the host's back, a piece whose bytes are
// not what the last save put there is sent again, never taken as it is.
TEST_F(ThesisStoreTest, PiecesChangedOnDiskAreReportedMissing) {
  // Each case starts from a full save of "[Alfa|Beta|Gamma]", damages the file, then checks which
  // pieces the store refuses to read back.
  struct Case {
    const char* what;
    std::function<void()> tamper;
    Json missing;
  };
  const fs::path file = thesis;
  // Text inserted before "Gamma" shifts it by one byte, so only "c" is missing while "a" and "b"
  // still match where they were written. When nothing can be read, all three are listed in the
  // order the parts name them: c, b, a.
  const Case cases[] = {
      // The file holds "[Alfa|Beta|Gamma]".
      {"a byte of one piece changed in place", [&] { spit(file, "[Alfa|Bxta|Gamma]"); }, Json::array({"b"})},
      {"a piece moved by text inserted before it", [&] { spit(file, "[Alfa|Beta|XGamma]"); }, Json::array({"c"})},
      {"the file cut short", [&] { spit(file, "[Alfa|Beta|Ga"); }, Json::array({"c"})},
      {"the file gone", [&] { fs::remove(file); }, Json::array({"c", "b", "a"})},
      {"a folder in its place", [&] { fs::remove(file); fs::create_directory(file); }, Json::array({"c", "b", "a"})},
      {"a FIFO in its place", [&] { fs::remove(file); ::mkfifo(file.c_str(), 0600); }, Json::array({"c", "b", "a"})},
      {"rewritten by another command",
       [&] { ASSERT_TRUE(test::call(table, "write_text_file", {{"path", file}, {"contents", "{}"}}).ok); },
       Json::array({"c", "b", "a"})},
  };
  // Same pieces as the full save, in reverse order and with other literals.
  const Json parts = Json::array({piece("c"), "+", piece("b"), "+", piece("a")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears a folder or FIFO that a case left at the path, so the full save can write a regular
    // file.
    if (fs::is_directory(file) || fs::is_fifo(file)) fs::remove(file);
    ASSERT_TRUE(stage(Json::array({{"a", "Alfa"}, {"b", "Beta"}, {"c", "Gamma"}})).ok);
    ASSERT_EQ(write(Json::array({"[", piece("a"), "|", piece("b"), "|", piece("c"), "]"}), file).value,
              kNothingMissing);
    // Runs between two saves, as if something outside the store had changed the file.
    c.tamper();
    Outcome out = write(parts, file);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.value, Json({{"missing", c.missing}}));

    // Sending what was missing completes the save from the pieces still good.
    if (fs::is_directory(file) || fs::is_fifo(file)) fs::remove(file);
    Json resend = Json::array();
    const std::map<std::string, std::string> texts{{"a", "Alfa"}, {"b", "Beta"}, {"c", "Gamma"}};
    // Only the missing keys are staged; the completing write must read every other piece back from
    // the damaged file.
    for (const Json& key : c.missing) resend.push_back({key, texts.at(key.get<std::string>())});
    ASSERT_TRUE(stage(resend).ok);
    ASSERT_EQ(write(parts, file).value, kNothingMissing);
    EXPECT_EQ(slurp(file), "Gamma+Beta+Alfa");
  }
}

TEST_F(ThesisStoreTest, PieceKeys) {
  // The first three keys are accepted: up to 100 bytes of the characters they show. Empty keys, a
  // 101-byte key, spaces, slashes, non-ASCII letters, quotes, newlines, NUL bytes and braces are
  // refused.
  const std::pair<std::string, bool> keys[] = {
      {"p", true},        {"cap-3.par_12:v2", true}, {std::string(100, 'k'), true},
      {"", false},        {std::string(101, 'k'), false}, {"a b", false},
      {"a/b", false},     {"città", false},           {"a\"b", false},
      {"a\nb", false},    {std::string("a\0b", 3), false}, {"{piece}", false},
  };
  for (const auto& [key, valid] : keys) {
    SCOPED_TRACE(key);
    EXPECT_EQ(isValidPieceKey(key), valid);
    // Only refused keys go on to the command checks below.
    if (valid) continue;
    // A good piece beside the bad one is not staged either.
    EXPECT_EQ(stage(Json::array({{"buono", "testo"}, {key, "testo"}})).error, "chiave del pezzo non valida");
    // A write naming a refused key is refused as a whole, even beside a good key.
    EXPECT_EQ(write(Json::array({piece("buono"), {{"piece", key}}}), thesis).error, "chiave del pezzo non valida");
    // A key holding a space would split into ordinary keys inside a run, so only the other refused
    // keys are tried there.
    if (key.find(' ') == std::string::npos) {
      EXPECT_EQ(write(Json::array({{{"pieces", "buono " + key}, {"between", ","}}}), thesis).error,
                "chiave del pezzo non valida");
    }
  }
  // A run's keys are separated by one space each: nothing empty between, before or after.
  for (const char* run : {"", " ", "a  b", " a", "a "}) {
    // An empty run, a blank run, a doubled space, and a leading or trailing space each leave an
    // empty key, so each is refused.
    EXPECT_EQ(write(Json::array({{{"pieces", run}, {"between", ","}}}), thesis).error, "chiave del pezzo non valida")
        << '"' << run << '"';
  }
  // None of the refused calls staged "buono", so it is still missing, and no thesis file was
  // written.
  EXPECT_EQ(write(Json::array({piece("buono")}), thesis).value, Json({{"missing", Json::array({"buono"})}}));
  EXPECT_FALSE(fs::exists(thesis));
}

TEST_F(ThesisStoreTest, MalformedArgumentsAreRefusedBeforeAnyWork) {
  spit(thesis, "prima");
  // Refused shapes: a bare string, pairs of one or three items, and pairs whose text or key is not
  // a string.
  for (const Json& pieces : {Json::array({"a"}), Json::array({Json::array({"a"})}),
                             Json::array({Json::array({"a", "b", "c"})}), Json::array({Json::array({"a", 1})}),
                             Json::array({Json::array({1, "a"})})}) {
    EXPECT_EQ(stage(pieces).error,
              "command thesis_pieces: argument `pieces` must be an array of [key, text] pairs")
        << pieces;
  }
  // Refused parts: a number, null, an array, an empty object, a non-string key, an extra field,
  // the wrong field name, a run without `between`, a non-string `between` or `pieces`, and an
  // extra field in a run.
  for (const Json& part : {Json(1), Json(nullptr), Json::array({"a"}), Json::object(), Json({{"piece", 1}}),
                           Json({{"piece", "a"}, {"extra", 1}}), Json({{"key", "a"}}), Json({{"pieces", "a b"}}),
                           Json({{"pieces", "a b"}, {"between", 1}}), Json({{"pieces", 1}, {"between", ","}}),
                           Json({{"pieces", "a"}, {"between", ","}, {"extra", 1}})}) {
    // The valid literal "testo" placed before the bad part does not save the call.
    EXPECT_EQ(write(Json::array({"testo", part}), thesis).error,
              "command thesis_write: argument `parts` must hold strings, {\"piece\": key} objects and "
              "{\"pieces\": \"key key …\", \"between\": text} runs")
        << part;
  }
  // With autosave false and no path there is nowhere to write.
  EXPECT_EQ(test::call(table, "thesis_write", {{"parts", Json::array({"x"})}, {"autosave", false}}).error,
            "command thesis_write: needs `autosave` true or a `path`");
  // The explicit length 5 keeps the NUL inside the string, so the path reaches the command with an
  // embedded NUL.
  EXPECT_EQ(test::call(table, "thesis_write",
                       {{"parts", Json::array({"x"})}, {"autosave", false}, {"path", thesis.string() + std::string("\0.txt", 5)}})
                .error,
            "argument `path` contains a NUL byte");
  // No refused call touched the existing file.
  EXPECT_EQ(slurp(thesis), "prima");
}

TEST_F(ThesisStoreTest, StagedTextIsCapped) {
  CommandTable small;
  // Its own table and queue with a 10-byte cap on text waiting to be saved.
  registerThesisCommands(small, std::make_shared<SerialQueue>(), data, /*stagedCap=*/10);
  auto stageSmall = [&](Json pieces) { return test::call(small, "thesis_pieces", {{"pieces", std::move(pieces)}}); };
  auto writeSmall = [&](Json parts) {
    return test::call(small, "thesis_write", {{"parts", std::move(parts)}, {"autosave", true}});
  };
  // Six bytes waiting.
  ASSERT_TRUE(stageSmall(Json::array({{"a", "123456"}})).ok);
  // Two more for "b" and three for "a" would make 11, over the cap. The whole call is refused, and
  // nothing from it is staged.
  EXPECT_EQ(stageSmall(Json::array({{"b", "12"}, {"a", "789"}})).error, "troppo testo in attesa di essere salvato");
  // "a" grows to 8 bytes and "b" takes 2, for exactly 10.
  ASSERT_TRUE(stageSmall(Json::array({{"a", "78"}, {"b", "90"}})).ok) << "exactly at the cap";
  ASSERT_EQ(writeSmall(Json::array({piece("a"), piece("b")})).value, kNothingMissing);
  // "1234567890" shows that "a" is "12345678" and "b" is "90", so nothing of the refused call was
  // staged.
  EXPECT_EQ(slurp(data / "autosave.folium"), "1234567890");
  // Ten new bytes fit again only because the write released the 10 it consumed.
  EXPECT_TRUE(stageSmall(Json::array({{"c", "0123456789"}})).ok) << "a write frees what it used";
}

TEST_F(ThesisStoreTest, SlotFirstThenTheThesisFileWithTheSameBytes) {
  ASSERT_TRUE(stage(Json::array({{"a", "Alfa"}})).ok);
  ASSERT_EQ(writeSlotOnly(Json::array({"<", piece("a"), ">"})).value, kNothingMissing);
  EXPECT_EQ(slurp(data / "autosave.folium"), "<Alfa>");
  EXPECT_FALSE(fs::exists(thesis));

  // Read back from the slot, into both.
  ASSERT_EQ(write(Json::array({piece("a"), piece("a")}), thesis, true).value, kNothingMissing);
  EXPECT_EQ(slurp(data / "autosave.folium"), "AlfaAlfa");
  EXPECT_EQ(slurp(thesis), "AlfaAlfa");

  // A thesis file that cannot be written fails the call once the slot is safe,
  // and the slot is what later saves read back from.
  Outcome out = write(Json::array({piece("a"), "!"}), dir / "manca" / "Tesi.folium", true);
  // The operating system's error text becomes the reply.
  EXPECT_EQ(out.error, "No such file or directory (os error 2)");
  EXPECT_EQ(slurp(data / "autosave.folium"), "Alfa!");
  // "a" is read back from the slot, which the failed call had already rewritten as "Alfa!".
  ASSERT_EQ(write(Json::array({"?", piece("a")}), thesis).value, kNothingMissing);
  EXPECT_EQ(slurp(thesis), "?Alfa");
}

TEST_F(ThesisStoreTest, FailedWriteLeavesThePreviousFileWhole) {
  ASSERT_TRUE(stage(Json::array({{"a", "Alfa"}, {"b", "Beta"}})).ok);
  ASSERT_EQ(write(Json::array({piece("a"), " ", piece("b")}), thesis).value, kNothingMissing);

  // The side file cannot be made, whoever runs the test (root ignores modes).
  fs::create_directory(sideFileFor(thesis));
  ASSERT_TRUE(stage(Json::array({{"c", "Gamma"}})).ok);
  Outcome out = write(Json::array({piece("c"), piece("a")}), thesis);
  // The side file's path is a folder, so the save fails before the thesis file is replaced.
  EXPECT_EQ(out.error, "Is a directory (os error 21)");
  // The thesis file still holds the last good save.
  EXPECT_EQ(slurp(thesis), "Alfa Beta");

  fs::remove(sideFileFor(thesis));
  // The file is as the last good save left it, so its pieces still read back;
  // what was staged for the failed call is asked for again.
  out = write(Json::array({piece("c"), piece("b"), piece("a")}), thesis);
  EXPECT_EQ(out.value, Json({{"missing", Json::array({"c"})}}));
  ASSERT_TRUE(stage(Json::array({{"c", "Gamma"}})).ok);
  ASSERT_EQ(write(Json::array({piece("c"), piece("b"), piece("a")}), thesis).value, kNothingMissing);
  EXPECT_EQ(slurp(thesis), "GammaBetaAlfa");
}

}  // namespace
}  // namespace folium

namespace folium {
namespace {

// A piece part with the number of bytes it covers in an opened file. For example, "\"città\"" is 8
// bytes: two quotes, "citt", and two bytes for à in UTF-8.
Json sized(const char* key, std::uint64_t length) { return {{"piece", key}, {"length", length}}; }

// A file the page has just opened: when its account of the file is right to the
// byte, the next save reads every unchanged piece back from it.
TEST_F(ThesisStoreTest, AnOpenedFileIsAdoptedOnlyWhenThePageDescribesItExactly) {
  const std::string text = "{\"a\":[\"città\",{\"x\":1}],\"b\":\"Beta\"}";
  struct Case {
    const char* what;
    Json parts;
    bool indexed;
  };
  // Only the first case matches byte for byte. The others change a literal's case, move a piece
  // boundary while keeping the total (9 + 6 instead of 8 + 7), drop the final "}", or add a
  // newline after the file's end.
  const Case cases[] = {
      {"exactly", Json::array({"{\"a\":[", sized("c", 8), ",", sized("x", 7), "],\"b\":", sized("b", 6), "}"}), true},
      {"a literal part that differs", Json::array({"{\"A\":[", sized("c", 8), ",", sized("x", 7), "],\"b\":", sized("b", 6), "}"}), false},
      {"a piece longer than in the file", Json::array({"{\"a\":[", sized("c", 9), ",", sized("x", 6), "],\"b\":", sized("b", 6), "}"}), false},
      {"the file goes on after the parts", Json::array({"{\"a\":[", sized("c", 8), ",", sized("x", 7), "],\"b\":", sized("b", 6)}), false},
      {"the parts go on after the file", Json::array({"{\"a\":[", sized("c", 8), ",", sized("x", 7), "],\"b\":", sized("b", 6), "}", "\n"}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spit(thesis, text);
    // The reply value reports whether the file was adopted as the source later saves read pieces
    // back from.
    Outcome out = test::call(table, "thesis_index", {{"parts", c.parts}, {"autosave", false}, {"path", thesis.string()}});
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.value, Json({{"indexed", c.indexed}}));
    // The first save after opening: one new piece, the rest from the opened file when it was adopted.
    ASSERT_TRUE(stage(Json::array({{"b", "\"Gamma\""}})).ok);
    Outcome saved = writeSlotOnly(Json::array({"{\"a\":[", piece("c"), ",", piece("x"), "],\"b\":", piece("b"), "}"}));
    ASSERT_TRUE(saved.ok) << saved.error;
    if (c.indexed) {
      EXPECT_EQ(saved.value, kNothingMissing);
      EXPECT_EQ(slurp(data / "autosave.folium"), "{\"a\":[\"città\",{\"x\":1}],\"b\":\"Gamma\"}");
    } else {
      EXPECT_EQ(saved.value, Json({{"missing", Json::array({"c", "x"})}}));
    }
    // The next case starts with nothing the store could read back: the slot it points into is gone.
    fs::remove(data / "autosave.folium");
  }
}

}  // namespace
}  // namespace folium
