// @vitest-environment node
import { describe, expect, it } from "vitest";
import { HunspellChecker } from "../dictionaries/hunspell";
import { ITALIAN_AFF, ITALIAN_DIC } from "../dictionaries/testDictionaries";
import { WordListChecker } from "../dictionaries/wordList";
import { dictionaryCheck, withoutKnownSpelling } from "./dictionaryCheck";
import type { ProofMatch } from "./proofMatch";

const hunspell = new HunspellChecker(ITALIAN_AFF, ITALIAN_DIC + "università\nstudio\n");
const input = { checkers: [hunspell, new WordListChecker(["Folium"])], names: ["Italiano", "Extra"], personal: new Set(["gianni"]) };
const flagged = (text: string, lang = "it") => dictionaryCheck(text, lang, input).map((m) => text.slice(m.offset, m.offset + m.length));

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
  ])("%s", (text, words) => {
    expect(flagged(text)).toEqual(words);
  });

  it("names the dictionaries and leaves suggestions to the popover", () => {
    const [match] = dictionaryCheck("casaa", "it", input);
    expect(match).toEqual({
      offset: 0,
      length: 5,
      message: "«casaa» non è nei dizionari: Italiano, Extra.",
      short: "Parola non trovata",
      replacements: [],
      kind: "spelling",
      ruleId: "FOLIUM_DICTIONARY",
    });
  });

  it("finds nothing without a Hunspell dictionary, and segments languages without spaces", () => {
    expect(dictionaryCheck("xyz abc", "it", { ...input, names: [] })).toEqual([]);
    const words = new HunspellChecker("", "東京\n");
    const result = dictionaryCheck("東京大学", "ja", { checkers: [words], names: ["ja"], personal: new Set() });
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
  it("drops spelling matches a word list or a personal word answers, never grammar", () => {
    const text = "Folium Gianni casaa Folium";
    const kept = withoutKnownSpelling([match(0, 6), match(7, 6), match(14, 5), match(20, 6, "grammar")], text, input.checkers, input.personal);
    expect(kept.map((m) => m.offset)).toEqual([14, 20]);
  });
});
