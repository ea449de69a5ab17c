import { describe, expect, it } from "vitest";
import { chapterLabel, languageBase } from "./chapterLabel";

describe("chapterLabel", () => {
  it.each([
    ["it", 3, "Capitolo 3"],
    ["en", 3, "Chapter 3"],
    ["de", "3", "Kapitel 3"],
    ["pt-BR", 2, "Capítulo 2"],
    ["zh", 3, "第3章"],
    ["zh-Hant", 12, "第12章"],
    ["ja", 1, "第1章"],
    ["ru", 4, "Глава 4"],
    ["ar", 1, "الفصل 1"],
    // A language without its own words is written in English.
    ["sw", 5, "Chapter 5"],
  ])("%s, %s → %s", (lang, n, label) => {
    expect(chapterLabel(lang, n)).toBe(label);
  });
});

describe("languageBase", () => {
  it("cuts at a hyphen or an underscore and lowers the case", () => {
    expect(languageBase("pt-BR")).toBe("pt");
    expect(languageBase("ZH_Hant")).toBe("zh");
    expect(languageBase("")).toBe("");
  });
});
