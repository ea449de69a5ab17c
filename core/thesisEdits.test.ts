import { describe, expect, it } from "vitest";
import { insertAfter, moveItem, normalizeLanguages, sourceKey, withoutDuplicates } from "./thesisEdits";
import type { Source } from "./thesisTypes";

describe("normalizeLanguages", () => {
  it("drops blanks, the primary language and repeats", () => {
    expect(normalizeLanguages("it", ["en", "", "it", "en", "de"])).toEqual({ primary: "it", secondary: ["en", "de"] });
  });

  it("keeps the first nine of ten", () => {
    const ten = ["en", "de", "fr", "es", "pt", "nl", "sv", "pl", "ru", "ja"];
    expect(normalizeLanguages("it", ten).secondary).toEqual(ten.slice(0, 9));
  });
});

describe("duplicate sources", () => {
  const existing = [{ id: "s1", title: "La Città Lenta", year: "2020", doi: "", isbn: "" }] as Source[];

  it.each([
    ["a DOI", { doi: "10.1/ABC", title: "X" }, "10.1/abc"],
    ["a DOI behind a resolver address", { doi: " https://dx.doi.org/10.1/ABC ", title: "X" }, "10.1/abc"],
    ["an ISBN without DOI", { isbn: "978-88", title: "X" }, "978-88"],
    ["title and year otherwise", { title: "Città Lenta", year: "2020" }, "città lenta|2020"],
  ])("are keyed by %s", (_, source, key) => {
    expect(sourceKey(source)).toBe(key);
  });

  it("are skipped by DOI within one list and by title and year in any case against the thesis", () => {
    const incoming = [
      { doi: "10.1/a", title: "Primo" },
      { doi: "10.1/A", title: "Copia del primo" },
      { doi: "https://doi.org/10.1/a", title: "Copia con il resolver" },
      { title: "LA CITTÀ LENTA", year: "2020" },
      { title: "La città lenta", year: "2021" },
    ];
    expect(withoutDuplicates(existing, incoming).map((s) => s.title)).toEqual(["Primo", "La città lenta"]);
  });
});

describe("list edits", () => {
  const list = [{ id: "a" }, { id: "b" }, { id: "c" }];

  it.each([
    [null, ["a", "b", "c", "n"]],
    ["a", ["a", "n", "b", "c"]],
    ["c", ["a", "b", "c", "n"]],
    ["gone", ["a", "b", "c", "n"]],
  ])("insert after %s", (after, order) => {
    expect(insertAfter(list, after, { id: "n" }).map((x) => x.id)).toEqual(order);
  });

  it.each([
    [0, 2, ["b", "c", "a"]],
    [2, 0, ["c", "a", "b"]],
  ])("move %i to %i", (from, to, order) => {
    expect(moveItem(list, from, to).map((x) => x.id)).toEqual(order);
  });

  it.each([[1, 1], [-1, 0], [0, 3], [0.5, 1]])("move %s to %s changes nothing", (from, to) => {
    expect(moveItem(list, from, to)).toBe(list);
  });
});
