// @vitest-environment node
import { describe, expect, it } from "vitest";
import { HunspellChecker } from "./hunspell";
import { suggest, type SuggestSource } from "./suggest";
import { ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";

const italian = new HunspellChecker(ITALIAN_AFF, ITALIAN_DIC);
const source: SuggestSource = {
  accepts: (w) => italian.accepts(w),
  rep: italian.affix.rep,
  tryChars: italian.affix.tryChars,
};
const clock = () => 0;

const fromList = (words: string[], rep: [string, string][] = []): SuggestSource => ({
  accepts: (w) => words.includes(w),
  rep,
  tryChars: "",
});

describe("suggest", () => {
  it.each<[string, string, string[]]>([
    ["a doubled letter too many", "gattto", ["gatto"]],
    ["REP pairs come first", "filosophia", ["filosofia"]],
    ["a capital first letter stays", "Gattoo", ["Gatto"]],
    ["a split into two words", "gattocasa", ["gatto casa"]],
  ])("%s", (_case, word, expected) => {
    expect(suggest(source, word, clock)).toEqual(expect.arrayContaining(expected));
  });

  it("keeps the generation order: swaps, deletions, replacements, insertions", () => {
    const words = ["acsa", "cas", "cosa", "casae", "casa"];
    expect(suggest(fromList(words), "csaa", clock).slice(0, 1)).toEqual(["casa"]);
    expect(suggest(fromList(["asa", "cosa", "casaa", "cas"]), "casa", clock)).toEqual(["asa", "cas", "cosa", "casaa"]);
  });

  it("stops at six, REP candidates included", () => {
    const rep: [string, string][] = [["a", "b"], ["a", "c"], ["a", "d"], ["a", "e"], ["a", "f"], ["a", "g"]];
    const all = suggest({ accepts: () => true, rep, tryChars: "" }, "aa", clock);
    expect(all).toEqual(["ba", "ab", "ca", "ac", "da", "ad"]);
  });

  it("drops mixed-case candidates for a word written without them", () => {
    expect(suggest(fromList(["iPhone", "iphone"]), "iphonr", clock)).toEqual(["iphone"]);
  });

  it("stops when the time runs out", () => {
    let t = 0;
    const slow = { accepts: () => ((t += 10), false), rep: [], tryChars: "" };
    suggest(slow, "abcdefghijkl", () => t);
    expect(t).toBeLessThan(120 + 16 * 10 + 10);
  });

  it("never searches for an overlong word", () => {
    let calls = 0;
    suggest({ accepts: () => (calls++, false), rep: [], tryChars: "" }, "a".repeat(2000), clock);
    expect(calls).toBe(0);
  });
});
