// @vitest-environment node
import { describe, expect, it } from "vitest";
import { consultationDate, renditionLanguage, wordingFor } from "./wording";
import { newThesis } from "../../core/thesisDefaults";
import { testEnv } from "../../core/modelTestEnv";

describe("wording of the rendition's language", () => {
  it.each([
    ["it", "5 marzo 2024"],
    ["en", "5 March 2024"],
    ["de", "5 März 2024"],
    ["ru", "5 марта 2024"],
    ["ja", "5 3月 2024"],
  ])("writes a consultation date as day, month and year in %s", (lang, expected) => {
    expect(consultationDate("2024-03-05", lang)).toBe(expected);
  });

  it.each(["5/3/2024", "2024-13-01", "2023-02-29", "marzo"])("writes %o as typed", (value) => {
    expect(consultationDate(value, "it")).toBe(value);
  });

  it.each([
    ["it", "«T»", "2ª ed."],
    ["it-CH", "«T»", "2ª ed."],
    ["en", "“T”", "2 ed."],
    ["pt-BR", "“T”", "2 ed."],
    ["de", "„T“", "2 Aufl."],
    ["fr", "«T»", "2 éd."],
    ["nl", "«T»", "2 ed."],
  ])("quotes titles and writes editions in %s", (lang, quoted, edition) => {
    const w = wordingFor(lang);
    expect([w.quote("T"), w.edition("2")]).toEqual([quoted, edition]);
  });

  it("renders a language view in its own language, else in the primary one", () => {
    const thesis = newThesis({ title: "T", languages: { primary: "de", secondary: ["en"] } }, testEnv());
    expect(renditionLanguage(thesis)).toBe("de");
    expect(renditionLanguage({ ...thesis, meta: { ...thesis.meta, docLang: "en" } })).toBe("en");
  });
});
