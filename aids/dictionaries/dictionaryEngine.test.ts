// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { DictRecord } from "./dictRecord";
import { createDictionaryEngine } from "./dictionaryEngine";
import { createDictionaryLoader } from "./dictionaryLoader";
import { dictRecord as record, ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";

const contents: Record<string, string> = {
  hun: JSON.stringify({ aff: ITALIAN_AFF, dic: ITALIAN_DIC }),
  list: JSON.stringify({ words: ["Folium"] }),
  thes: JSON.stringify({ entries: "bello\tcarino|grazioso\tbrutto" }),
  broken: "{not json",
  en: JSON.stringify({ words: ["house"] }),
};

function setup(records: DictRecord[]) {
  const reads: string[] = [];
  const logs: string[] = [];
  const loader = createDictionaryLoader(
    async (id) => {
      reads.push(id);
      return contents[id] ?? null;
    },
    (tag, detail) => logs.push(`${tag}: ${detail}`),
  );
  return { reads, logs, loader, engine: createDictionaryEngine(() => records, loader, () => 0) };
}

describe("dictionary engine", () => {
  const records = [
    record("hun", { lang: "it-IT" }),
    record("list", { format: "wordlist" }),
    record("thes", { kind: "thesaurus", format: "table" }),
    record("broken"),
    record("en", { lang: "en", format: "wordlist" }),
    record("off", { enabled: false, format: "wordlist" }),
    { id: "junk" },
  ] as DictRecord[];

  it("reads each dictionary once, shares loads in progress and skips one that fails", async () => {
    const { engine, reads, logs } = setup(records);
    const answers = await Promise.all([engine.accepts("bellezze", "it"), engine.accepts("Folium", "it"), engine.accepts("house", "it")]);
    expect(answers).toEqual([true, true, false]);
    await engine.accepts("casa", "it");
    expect(reads.sort()).toEqual(["broken", "hun", "list"]);
    expect(logs).toHaveLength(1);
    expect((await engine.prepare("it", "spelling")).map((r) => r.id)).toEqual(["hun", "list"]);
  });

  it("suggests from Hunspell dictionaries and finds synonyms through roots", async () => {
    const { engine } = setup(records);
    expect(await engine.suggestions("gattto", "it")).toContain("gatto");
    expect(await engine.synonyms("bellezze", "it")).toEqual([{ synonyms: ["carino", "grazioso"], antonyms: ["brutto"], idioms: [], source: "thes" }]);
    expect(await engine.synonyms("bello", "en")).toEqual([]);
  });

  it("reads a dictionary again after it is forgotten", async () => {
    const { engine, reads, loader } = setup([record("list", { format: "wordlist" })]);
    await engine.accepts("x", "it");
    loader.forget("list");
    await engine.accepts("x", "it");
    expect(reads).toEqual(["list", "list"]);
  });
});
