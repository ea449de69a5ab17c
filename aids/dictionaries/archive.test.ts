// @vitest-environment node
import { zipSync, strToU8 } from "fflate";
import { describe, expect, it } from "vitest";
import { archiveScore, languageOfFileName, pickFromArchive, readArchive } from "./archive";
import { ImportError } from "./importError";

describe("languageOfFileName", () => {
  it.each<[string, string | null]>([
    ["it_IT.dic", "it"],
    ["dictionaries/th_it_IT_v2.dat", "it"],
    ["pt_BR.aff", "pt-BR"],
    ["en-gb.dic", "en-GB"],
    ["hyph_de_DE.dic", "de"],
    ["thesaurus_gl.dat", "gl"],
    ["ast.dic", "ast"],
    ["italiano.dic", null],
    ["dic.txt", null],
    ["my_words.txt", null],
    ["README", null],
  ])("%s → %s", (path, code) => {
    expect(languageOfFileName(path)).toBe(code);
  });

  it.each<[string, string, number]>([
    ["it_IT/it_IT.dic", "it", 3],
    ["pt_BR/pt_BR.dic", "pt-BR", 3],
    ["pt_PT.dic", "pt-BR", 2],
    ["dicts/en_US.dic", "it", 0],
    ["pack/it_words/words.dic", "it", 1],
  ])("%s for %s scores %d", (path, lang, score) => {
    expect(archiveScore(path, lang)).toBe(score);
  });
});

const zip = (files: Record<string, string | Uint8Array>) =>
  zipSync(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, typeof v === "string" ? strToU8(v) : v])));

describe("archives", () => {
  it("takes the language's spelling pair and thesaurus, never hyphenation patterns", () => {
    const files = readArchive(
      zip({
        "description.xml": "<x/>",
        "hyph_it_IT.dic": "hyphen",
        "en_US.dic": "1\nhouse",
        "en_US.aff": "",
        "it_IT.dic": "1\ncasa",
        "it_IT.aff": "SET UTF-8",
        "th_en_US_v2.dat": "UTF-8",
        "th_it_IT_v2.dat": "UTF-8",
      }),
    );
    expect(files.map((f) => f.path)).not.toContain("hyph_it_IT.dic");
    expect(pickFromArchive(files, "it").map((f) => f.path)).toEqual(["it_IT.dic", "it_IT.aff", "th_it_IT_v2.dat"]);
  });

  it("keeps archive order on ties and pairs a .dic with its .aff ignoring case", () => {
    const files = readArchive(zip({ "a/words.dic": "x", "a/WORDS.AFF": "", "b/other.dic": "y", "b/other.aff": "" }));
    expect(pickFromArchive(files, "fr").map((f) => f.path)).toEqual(["a/words.dic", "a/WORDS.AFF"]);
  });

  it("refuses an archive without a usable pair or thesaurus", () => {
    const files = readArchive(zip({ "only.dic": "x", "notes.txt": "y" }));
    expect(() => pickFromArchive(files, "it")).toThrow("Nell’archivio non c’è nessun dizionario");
  });

  it("stops an entry that decompresses past the limit", () => {
    const bomb = zip({ "it_IT.dic": new Uint8Array(4096), "it_IT.aff": "" });
    expect(bomb.length).toBeLessThan(4096);
    let error: unknown;
    try {
      readArchive(bomb, 1000);
    } catch (e) {
      error = e;
    }
    expect(error).toBeInstanceOf(ImportError);
    expect((error as ImportError).values).toEqual({ name: "it_IT.dic" });
  });
});
