import { describe, expect, it } from "vitest";
import { isRightToLeft, languageLabel, THESIS_LANGUAGE_CODES, thesisLanguageOptions, type LanguageNames } from "./thesisLanguages";

describe("thesis languages", () => {
  it("are 184 distinct codes", () => {
    expect(new Set(THESIS_LANGUAGE_CODES).size).toBe(184);
    expect(THESIS_LANGUAGE_CODES).toContain("zh-Hant");
    expect(THESIS_LANGUAGE_CODES).toContain("pt-BR");
  });

  it.each([
    ["ar", true],
    ["he", true],
    ["fa-IR", true],
    ["ku_Arab", true],
    ["UR", true],
    ["it", false],
    ["zh-Hant", false],
    ["ar-x", true],
    ["arn", false],
  ])("%s is right to left: %s", (lang, rtl) => {
    expect(isRightToLeft(lang)).toBe(rtl);
  });
});

describe("language labels", () => {
  // A small names table stands in for the platform's, with a gap where it has no name.
  const table: Record<string, Record<string, string>> = {
    it: { it: "italiano", en: "inglese", de: "tedesco", ab: "abcaso" },
    en: { en: "English" },
    de: { de: "Deutsch" },
  };
  const names: LanguageNames = (code, locale) => table[locale]?.[code];

  it.each([
    ["it", "Italiano"],
    ["en", "Inglese — English"],
    ["ab", "Abcaso — ab"],
    ["kj", "kj"],
  ])("%s reads %j", (code, label) => {
    expect(languageLabel(code, "it", names)).toBe(label);
  });

  it("are sorted by the name in the interface language", () => {
    const labels = thesisLanguageOptions("it", names).map((o) => o.label);
    expect(labels.indexOf("Abcaso — ab")).toBeLessThan(labels.indexOf("Inglese — English"));
    expect(labels.indexOf("Inglese — English")).toBeLessThan(labels.indexOf("Italiano"));
    expect(labels.indexOf("Italiano")).toBeLessThan(labels.indexOf("Tedesco — Deutsch"));
  });

  it("come from the platform in the interface language and in the language itself", () => {
    const options = thesisLanguageOptions("it-IT");
    expect(options).toHaveLength(184);
    expect(options.find((o) => o.code === "it")?.label).toBe("Italiano");
    expect(options.find((o) => o.code === "de")?.label).toBe("Tedesco — Deutsch");
    expect(options.find((o) => o.code === "ja")?.label).toBe("Giapponese — 日本語");
  });
});
