// @vitest-environment node
import { strToU8, zipSync } from "fflate";
import { describe, expect, it } from "vitest";
import type { Fetched } from "../../core/fileBridge";
import type { DictRecord } from "./dictRecord";
import { ImportError } from "./importError";
import { importFiles, type ImportFile, type ImportOptions } from "./importFiles";
import { importFromAddress, rawAddress } from "./importLink";
import { ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";

function fakeDeps() {
  const stored = new Map<string, unknown>();
  const installed: DictRecord[] = [];
  let tick = 0;
  return {
    stored,
    installed,
    store: async (id: string, contents: string) => void stored.set(id, JSON.parse(contents)),
    install: async (record: DictRecord) => void installed.push(record),
    now: () => 1_700_000_000_000 + tick++,
    random: () => 0.5,
  };
}

const file = (name: string, text: string | Uint8Array, path?: string): ImportFile => ({
  name,
  bytes: typeof text === "string" ? strToU8(text) : text,
  path,
});
const it_auto: ImportOptions = { lang: "it", kind: "auto" };

async function importError(run: () => Promise<unknown>): Promise<ImportError> {
  try {
    await run();
  } catch (error) {
    if (error instanceof ImportError) return error;
    throw error;
  }
  throw new Error("no error");
}

describe("importFiles", () => {
  it("installs the spelling pair and the thesaurus of an extension, ignoring hyphenation", async () => {
    const oxt = zipSync({
      "it_IT.dic": strToU8(ITALIAN_DIC),
      "it_IT.aff": strToU8(ITALIAN_AFF),
      "hyph_it_IT.dic": strToU8("UTF-8\n1a1"),
      "th_it_IT_v2.dat": strToU8("UTF-8\nveloce|1\n(agg.)|rapido|lento (antonimo)\n"),
    });
    const deps = fakeDeps();
    const records = await importFiles([file("dict-it.oxt", oxt)], it_auto, deps);
    expect(records.map((r) => [r.name, r.kind, r.format, r.count, r.source])).toEqual([
      ["it_IT", "spelling", "hunspell", 13, "dict-it.oxt"],
      ["th_it_IT_v2", "thesaurus", "mythes", 1, "dict-it.oxt"],
    ]);
    expect(deps.installed).toEqual(records);
    expect(deps.stored.get(records[1]!.id)).toEqual({ entries: "veloce\trapido\tlento" });
    expect(records[0]!.id).toMatch(/^d[0-9a-z]+i{6}$/);
  });

  it.each<[string, ImportFile[], ImportOptions, [string, string, number][]]>([
    ["a .dic with its .aff", [file("mio.dic", "2\ncasa/A\ncane\n"), file("mio.aff", "SFX A Y 1\nSFX A a e a\n")], it_auto, [["spelling", "hunspell", 2]]],
    ["a .dic with the one .aff present", [file("a.dic", "casa\n"), file("b.aff", "")], it_auto, [["spelling", "hunspell", 1]]],
    ["a .dic without an .aff is a word list", [file("a.dic", "2\ncasa/A\ncane\n")], it_auto, [["spelling", "wordlist", 2]]],
    ["a list of words", [file("parole.txt", "casa\ncane\n")], it_auto, [["spelling", "wordlist", 2]]],
    ["a JSON word list", [file("parole.json", '["casa"]')], { lang: "it", kind: "spelling" }, [["spelling", "json", 1]]],
    ["a CSV with a header", [file("sin.csv", "parola;sinonimi;contrari\nveloce;rapido|svelto;lento\n")], it_auto, [["thesaurus", "table", 1]]],
    ["a thesaurus by its name", [file("sinonimi-it.txt", "lieto|felice\n")], it_auto, [["thesaurus", "table", 2]]],
    ["antonyms by choice", [file("contrari.txt", "alto, basso\n")], { lang: "it", kind: "antonyms" }, [["thesaurus", "table", 2]]],
  ])("%s", async (_case, files, options, expected) => {
    const records = await importFiles(files, options, fakeDeps());
    expect(records.map((r) => [r.kind, r.format, r.count])).toEqual(expected);
  });

  it("names records with the given name, stores Hunspell text decoded in the declared encoding", async () => {
    const deps = fakeDeps();
    const aff = strToU8("SET ISO8859-1\n");
    const dic = new Uint8Array([...strToU8("1\ncitt"), 0xe0]);
    const [record] = await importFiles([file("x.dic", dic), file("x.aff", aff)], { ...it_auto, name: "  Mio  " }, deps);
    expect(record!.name).toBe("Mio");
    expect(deps.stored.get(record!.id)).toEqual({ aff: "SET ISO8859-1\n", dic: "1\ncittà" });
  });

  it.each<[string, ImportFile[], ImportOptions, string]>([
    ["an oversized file", [file("big.txt", new Uint8Array(83_886_081))], it_auto, "Il file {name} è troppo grande (massimo 80 MB)."],
    ["an empty word list", [file("vuoto.txt", "# nulla\n12\n")], it_auto, "Nel file {name} non ho trovato parole."],
    ["a thesaurus without entries", [file("th_it.dat", "UTF-8\n")], it_auto, "Nel file {name} non ho trovato sinonimi né contrari."],
    ["a lone .aff", [file("it.aff", "SET UTF-8\n")], it_auto, "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome."],
    ["a Hunspell pair without entries", [file("a.dic", "0\n"), file("a.aff", "")], it_auto, "Nel file {name} non ho trovato parole."],
  ])("refuses %s", async (_case, files, options, key) => {
    expect((await importError(() => importFiles(files, options, fakeDeps()))).message).toBe(key);
  });

  it("keeps the records made before an error", async () => {
    const deps = fakeDeps();
    await importError(() => importFiles([file("a.txt", "casa\n"), file("b.txt", "\n")], it_auto, deps));
    expect(deps.installed.map((r) => r.name)).toEqual(["a"]);
  });
});

describe("importFromAddress", () => {
  const served = new Map<string, Fetched>([
    ["https://raw.githubusercontent.com/o/r/main/dictionaries/it/index.dic", { contentType: "text/plain", bytes: strToU8("casa\n") }],
    ["https://raw.githubusercontent.com/o/r/main/dictionaries/it/index.aff", { contentType: "text/plain", bytes: strToU8("SET UTF-8\n") }],
    ["https://example.org/parole%20mie.txt", { contentType: "text/plain; charset=utf-8", bytes: strToU8("casa\n") }],
    ["https://example.org/solo.dic", { contentType: "text/plain", bytes: strToU8("casa\n") }],
    ["https://example.org/pagina.dic", { contentType: "text/html; charset=utf-8", bytes: strToU8("<html><body>404</body></html>") }],
  ]);
  const linkDeps = () => {
    const deps = fakeDeps();
    const asked: string[] = [];
    return {
      ...deps,
      asked,
      fetchUrl: async (url: string) => {
        asked.push(url);
        const found = served.get(url);
        if (!found) throw new Error("HTTP 404");
        return found;
      },
    };
  };

  it("rewrites a GitHub file page, fetches the sibling and names an index by its folder", async () => {
    const deps = linkDeps();
    const page = "https://github.com/o/r/blob/main/dictionaries/it/index.dic";
    const [record] = await importFromAddress(page, it_auto, deps);
    expect(deps.asked).toEqual([
      "https://raw.githubusercontent.com/o/r/main/dictionaries/it/index.dic",
      "https://raw.githubusercontent.com/o/r/main/dictionaries/it/index.aff",
    ]);
    expect([record!.name, record!.format, record!.source]).toEqual(["it", "hunspell", "https://raw.githubusercontent.com/o/r/main/dictionaries/it/index.dic"]);
  });

  it.each([
    ["https://example.org/parole%20mie.txt", "parole mie", "wordlist"],
    ["https://example.org/solo.dic", "solo", "wordlist"],
  ])("%s", async (address, name, format) => {
    const [record] = await importFromAddress(address, it_auto, linkDeps());
    expect([record!.name, record!.format, record!.source]).toEqual([name, format, address]);
  });

  it.each([
    ["ftp://example.org/a.dic", "Inserisci un indirizzo che inizia con https://"],
    ["https://example.org/pagina.dic", "Il link {name} porta a una pagina web, non a un dizionario."],
  ])("refuses %s", async (address, key) => {
    const deps = linkDeps();
    expect((await importError(() => importFromAddress(address, it_auto, deps))).message).toBe(key);
    expect(deps.installed).toEqual([]);
  });

  it("leaves other addresses alone", () => {
    expect(rawAddress("https://github.com/o/r/tree/main/x")).toBe("https://github.com/o/r/tree/main/x");
    expect(rawAddress("https://example.org/o/r/blob/main/x.dic")).toBe("https://example.org/o/r/blob/main/x.dic");
  });
});
