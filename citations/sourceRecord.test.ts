// @vitest-environment node
import { describe, expect, it } from "vitest";
import { emptySource, isSourceType, SOURCE_TYPES, TYPE_FIELDS } from "./sourceRecord";

describe("emptySource", () => {
  it("is a book with every text empty and no persons", () => {
    const s = emptySource();
    expect(s.type).toBe("book");
    expect(s.authors).toEqual([]);
    expect(s.editors).toEqual([]);
    for (const [key, value] of Object.entries(s)) {
      if (key !== "type" && key !== "authors" && key !== "editors") expect(value, key).toBe("");
    }
    expect(Object.keys(s).sort()).toEqual(
      ["type", "authors", "editors", "title", "container", "publisher", "place", "year", "volume", "issue", "pages", "edition", "doi", "isbn", "url", "accessed", "institution", "note"].sort(),
    );
  });

  it("never shares its person lists between two calls", () => {
    const a = emptySource();
    a.authors.push({ family: "Rossi", given: "" });
    expect(emptySource().authors).toEqual([]);
  });
});

describe("source types", () => {
  it("knows exactly the seven types, each with its own extra fields", () => {
    expect(SOURCE_TYPES).toEqual(["book", "article", "chapter", "thesis", "web", "report", "other"]);
    expect(Object.keys(TYPE_FIELDS).sort()).toEqual([...SOURCE_TYPES].sort());
    expect(TYPE_FIELDS.chapter).toContain("editors");
    expect(TYPE_FIELDS.web).toContain("accessed");
    expect(TYPE_FIELDS.thesis).toEqual(["institution", "year", "url"]);
  });

  it.each([["book", true], ["web", true], ["misc", false], ["", false], [3, false], [null, false]])("isSourceType(%j) is %s", (value, expected) => {
    expect(isSourceType(value)).toBe(expected);
  });
});
