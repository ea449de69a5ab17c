import { describe, expect, it } from "vitest";
import { newId } from "./ids";
import { testEnv } from "./modelTestEnv";
import { academicYearOf, newThesis } from "./thesisDefaults";

describe("newId", () => {
  it("takes the low six bits of each byte as one URL-safe character", () => {
    const bytes = Uint8Array.from([0, 25, 26, 51, 52, 61, 62, 63, 64, 255]);
    expect(newId(() => bytes)).toBe("AZaz09_-A-");
  });

  it("is 10 characters from the crypto source by default", () => {
    expect(newId()).toMatch(/^[A-Za-z0-9_-]{10}$/);
  });
});

describe("academic year", () => {
  it.each([
    [new Date(2026, 4, 15), "2025/26"],
    [new Date(2026, 9, 1), "2026/27"],
    [new Date(2026, 7, 31, 23, 59), "2025/26"],
    [new Date(2026, 8, 1, 0, 0), "2026/27"],
    [new Date(2099, 11, 31), "2099/00"],
  ])("started on %s is %s", (date, year) => {
    expect(academicYearOf(date)).toBe(year);
  });
});

describe("newThesis", () => {
  it("starts an Italian thesis with introduction, first chapter and conclusions", () => {
    const env = testEnv();
    const thesis = newThesis({}, env);
    expect(thesis.chapters.map((c) => [c.title, c.numbered])).toEqual([
      ["Introduzione", false],
      ["Primo capitolo", true],
      ["Conclusioni", false],
    ]);
    expect(thesis.chapters[0]!.content).toEqual({ type: "doc", content: [{ type: "paragraph" }] });
    expect(thesis.meta.bibliographyTitle).toBe("Bibliografia");
    expect(thesis.meta.academicYear).toBe("2025/26");
    expect(thesis.meta.languages).toEqual({ primary: "it", secondary: [] });
    expect(thesis.createdAt).toBe(env.now());
    expect(thesis.updatedAt).toBe(env.now());
    expect(new Set([thesis.id, ...thesis.chapters.map((c) => c.id)]).size).toBe(4);
    expect("reviewLog" in thesis).toBe(false);
    expect(Object.keys(thesis)).toEqual([
      "version", "id", "meta", "layout", "chapters", "notes", "resources", "images", "attachments",
      "sources", "surveys", "transcripts", "stats", "frozen", "metaTranslations", "createdAt", "updatedAt",
    ]);
  });

  it("names chapters and bibliography in the thesis language, and lets the form's choices win", () => {
    const thesis = newThesis({ title: "Mobilität", font: "garamond", languages: { primary: "de", secondary: [] } }, testEnv());
    expect(thesis.chapters.map((c) => c.title)).toEqual(["Einleitung", "Erstes Kapitel", "Fazit"]);
    expect(thesis.meta).toMatchObject({ title: "Mobilität", font: "garamond", bibliographyTitle: "Literaturverzeichnis" });
    const own = newThesis({ bibliographyTitle: "Fonti" }, testEnv());
    expect(own.meta.bibliographyTitle).toBe("Fonti");
  });
});
