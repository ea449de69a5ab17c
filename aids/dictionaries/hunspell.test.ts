// @vitest-environment node
import { describe, expect, it } from "vitest";
import { HunspellChecker, buildHunspellInSlices } from "./hunspell";
import { COMPOUND_AFF, COMPOUND_DIC, ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";

const italian = new HunspellChecker(ITALIAN_AFF, ITALIAN_DIC);
const compound = new HunspellChecker(COMPOUND_AFF, COMPOUND_DIC);

describe("HunspellChecker.accepts", () => {
  it.each<[string, boolean, string]>([
    ["fatto", true, "root"],
    ["fatti", true, "suffix with strip and condition"],
    ["rifatto", true, "prefix"],
    ["rifatti", true, "prefix with a cross-product suffix"],
    ["inutile", true, "prefix without cross product"],
    ["inutili", false, "a prefix that allows no cross product never takes a suffix"],
    ["gatt", false, "NEEDAFFIX root alone"],
    ["gatto", true, "NEEDAFFIX root with its suffix"],
    ["bellezza", true, "one suffix carrying another on"],
    ["bellezze", true, "two suffixes"],
    ["bellezzi", false, "an inner suffix without the outer one's rule"],
    ["formazione", true, "suffix"],
    ["riformazione", true, "prefix carried on by the suffix's continuation flags"],
    ["riforma", false, "a root without the prefix flag"],
    ["mouse", true, "root"],
    ["mouses", false, "FORBIDDENWORD beats a derivation"],
    ["Roma", true, "capitalised form of a lower-case entry"],
    ["ROMA", true, "all capitals through the lower-case form"],
    ["roma", true, "lower-case entry"],
    ["Parigi", true, "proper noun"],
    ["parigi", false, "a proper noun is not accepted in lower case"],
    ["po’", true, "ICONV turns the typographic apostrophe into the dictionary's"],
    ["ca\u00ADsa", true, "IGNORE removes the soft hyphen"],
    ["casi", false, "no rule gives it"],
    ["a".repeat(2000), false, "overlong words are refused"],
  ])("%s → %s (%s)", (word, expected) => {
    expect(italian.accepts(word)).toBe(expected);
  });
});

describe("compounds", () => {
  it.each<[string, boolean, string]>([
    ["Haustür", true, "two parts with COMPOUNDFLAG, the second capitalised"],
    ["Arbeitsamt", true, "a linking s after the first part"],
    ["Hausbaum", false, "a known word without a compound flag is no part"],
    ["undoder", false, "two known words without compound flags"],
    ["football", true, "COMPOUNDBEGIN then COMPOUNDEND"],
    ["ballfoot", false, "the flags hold their places"],
    ["footmidball", true, "three parts with COMPOUNDMIDDLE"],
    ["footmidmidball", false, "at most three parts"],
    ["mid", false, "ONLYINCOMPOUND alone"],
    ["Haus", true, "a compound part is still a word"],
  ])("%s → %s (%s)", (word, expected) => {
    expect(compound.accepts(word)).toBe(expected);
  });

  it("never splits a word shorter than two minimal parts", () => {
    const short = new HunspellChecker("COMPOUNDFLAG C\nCOMPOUNDMIN 1\n", "ab/C\ncde/C\nabc/C\n");
    expect(short.accepts("abcde")).toBe(false);
    expect(short.accepts("abccde")).toBe(true);
  });
});

describe("flag formats", () => {
  it.each<[string, string, string, string]>([
    ["long", "FLAG long\nSFX Ab Y 1\nSFX Ab 0 s .\nSFX Cd Y 1\nSFX Cd a e a\n", "casa/AbCd\n", "case"],
    ["num", "FLAG num\nSFX 22 Y 1\nSFX 22 0 s .\nSFX 7 Y 1\nSFX 7 a e a\n", "casa/7,22\n", "casas"],
    ["utf8", "FLAG UTF-8\nSFX ß Y 1\nSFX ß a e a\n", "casa/ß\n", "case"],
    ["aliases", "AF 2\nAF AB\nAF B\nSFX A Y 1\nSFX A 0 s .\nSFX B Y 1\nSFX B a e a\n", "casa/1\nrosa/2\n", "case"],
    ["num aliases", "FLAG num\nAF 1\nAF 5,6\nSFX 5 Y 1\nSFX 5 a e a\n", "casa/1\n", "case"],
  ])("%s flags", (_mode, aff, dic, derived) => {
    const checker = new HunspellChecker(aff, dic);
    expect(checker.accepts(derived)).toBe(true);
    expect(checker.accepts("casa")).toBe(true);
    expect(checker.accepts("casx")).toBe(false);
  });

  it("reads each flag of a long-mode field as a pair", () => {
    const checker = new HunspellChecker("FLAG long\nSFX bC Y 1\nSFX bC 0 x .\n", "casa/AbCd\n");
    expect(checker.accepts("casax")).toBe(false);
  });

  it("reads escaped separators as part of the word and skips comments and indented lines", () => {
    const checker = new HunspellChecker("", "3\n# comment\n\tindented\nand\\/or/X\nkey word extra\n");
    expect(checker.accepts("and/or")).toBe(true);
    expect(checker.accepts("key")).toBe(true);
    expect(checker.count).toBe(2);
  });
});

describe("roots", () => {
  it.each<[string, string[]]>([
    ["bellezze", ["bello"]],
    ["rifatti", ["fatto"]],
    ["casa", ["casa"]],
    ["gatt", []],
  ])("%s → %j", (word, roots) => {
    expect(italian.roots(word)).toEqual(roots);
  });
});

describe("buildHunspellInSlices", () => {
  it("builds the same checker, pausing between slices of entries", async () => {
    let pauses = 0;
    const sliced = await buildHunspellInSlices(ITALIAN_AFF, ITALIAN_DIC, async () => void pauses++, 4);
    expect(pauses).toBe(3);
    expect(sliced.count).toBe(italian.count);
    expect(["bellezze", "rifatti", "mouses", "gatt"].map((w) => sliced.accepts(w))).toEqual([true, true, false, false]);
  });
});
