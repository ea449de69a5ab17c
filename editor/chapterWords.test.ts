import { describe, expect, it } from "vitest";
import { CHAPTER_WORDS, readOrdinal } from "./chapterWords";

describe("readOrdinal", () => {
  it.each([
    ["it", "Diciassettesimo", 17],
    ["es", "primero", 1],
    ["es", "TERCERO", 3],
    ["es", "tercer", 3],
    ["pt", "Décimo Primeiro", 11],
    ["ru", "четвертая", 4],
    ["fr", "vingtième", 20],
    ["it", "uno", null],
    ["es", "constructor", null],
  ])("%s %j → %s", (lang, text, n) => {
    expect(readOrdinal(CHAPTER_WORDS[lang]!, text)).toBe(n);
  });

  it("lists twenty ordinals for every language that writes them", () => {
    for (const words of Object.values(CHAPTER_WORDS)) expect([0, 20]).toContain(words.ordinals.length);
  });
});
