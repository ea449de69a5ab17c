// @vitest-environment node
import { describe, expect, it } from "vitest";
import { HunspellChecker } from "../dictionaries/hunspell";
import { ITALIAN_AFF, ITALIAN_DIC } from "../dictionaries/testDictionaries";
import { acceptsAny, type SpellingChecker } from "../dictionaries/lookup";
import { WordListChecker } from "../dictionaries/wordList";
import { dictionaryCheck, withoutKnownSpelling } from "./dictionaryCheck";
import type { ProofMatch } from "./proofMatch";

const hunspell = new HunspellChecker(ITALIAN_AFF, ITALIAN_DIC + "università\nstudio\n");
const knownBy = (checkers: readonly SpellingChecker[]) => async (words: readonly string[]) => words.map((w) => acceptsAny(checkers, w));
const input = { known: knownBy([hunspell, new WordListChecker(["Folium"])]), names: ["Italiano", "Extra"], personal: new Set(["gianni"]) };
const flagged = async (text: string, lang = "it") => (await dictionaryCheck(text, lang, input)).map((m) => text.slice(m.offset, m.offset + m.length));

describe("dictionaryCheck", () => {
  it.each<[string, string[]]>([
    ["Il gatto di casa", ["Il", "di"]],
    ["dell'università e dell’univrsità", ["univrsità"]],
    ["Gianni usa Folium", ["usa"]],
    ["Vedi bene: https://esempio.it/pagina e poi scrivi subito a nome@posta.it", ["Vedi", "poi", "scrivi"]],
    ["La NATO e il CNR", ["La", "il"]],
    ["Il 3D e abc123", ["Il"]],
    ["casa-studio e casa-stdio", ["casa-stdio"]],
    ["a casa", []],
  ])("%s", async (text, words) => {
    expect(await flagged(text)).toEqual(words);
  });

  it("names the dictionaries and leaves suggestions to the popover, asking the dictionaries once per batch", async () => {
    const asked: string[][] = [];
    const [match] = await dictionaryCheck("Gianni: casaa, dell’università", "it", {
      ...input,
      known: async (words) => (asked.push([...words]), input.known(words)),
    });
    expect(asked).toEqual([["casaa", "dell’università", "università"]]);
    expect(match).toEqual({
      offset: 8,
      length: 5,
      message: "«casaa» non è nei dizionari: Italiano, Extra.",
      short: "Parola non trovata",
      replacements: [],
      kind: "spelling",
      ruleId: "FOLIUM_DICTIONARY",
    });
  });

  it("finds nothing without a Hunspell dictionary, and segments languages without spaces", async () => {
    expect(await dictionaryCheck("xyz abc", "it", { ...input, names: [] })).toEqual([]);
    const words = new HunspellChecker("", "東京\n");
    const result = await dictionaryCheck("東京大学", "ja", { known: knownBy([words]), names: ["ja"], personal: new Set() });
    expect(result.every((m) => m.offset + m.length <= 4)).toBe(true);
    expect(result.some((m) => m.offset === 0 && m.length === 2)).toBe(false);
  });
});

describe("withoutKnownSpelling", () => {
  const match = (offset: number, length: number, kind: ProofMatch["kind"] = "spelling"): ProofMatch => ({
    offset,
    length,
    message: "",
    short: "",
    replacements: [],
    kind,
    ruleId: "R",
  });
  it("drops spelling matches a word list or a personal word answers, never grammar", async () => {
    const text = "Folium Gianni casaa Folium";
    const kept = await withoutKnownSpelling([match(0, 6), match(7, 6), match(14, 5), match(20, 6, "grammar")], text, input.known, input.personal);
    expect(kept.map((m) => m.offset)).toEqual([14, 20]);
  });
});
