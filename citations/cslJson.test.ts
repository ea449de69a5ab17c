// @vitest-environment node
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { cslDate, parseCslJson } from "./cslJson";
import { emptySource } from "./sourceRecord";

const fixture = readFileSync(fileURLToPath(new URL("../testdata/sources.csl.json", import.meta.url)), "utf8");

describe("parseCslJson on a small library", () => {
  const { sources, skipped } = parseCslJson(fixture);

  it("reads the items with a title and lists the rest", () => {
    expect(sources.map((s) => s.title)).toEqual(["Il nome della rosa", "<i>Salute</i> globale", "La tesi"]);
    expect(skipped).toEqual([
      { at: 4, type: "book", key: "vuoto", reason: "no-title" },
      { at: 5, type: "", key: "", reason: "not-an-item" },
    ]);
  });

  it("maps a book, turning numbers into text", () => {
    expect(sources[0]).toEqual({
      ...emptySource(),
      type: "book",
      authors: [{ family: "Eco", given: "Umberto" }],
      title: "Il nome della rosa",
      publisher: "Bompiani",
      place: "Milano",
      year: "1980",
      edition: "2",
      isbn: "9788845200001",
    });
  });

  it("maps an article with literal authors, dates and every identifier", () => {
    expect(sources[1]).toEqual({
      ...emptySource(),
      type: "article",
      authors: [
        { family: "World Health Organization", given: "" },
        { family: "Rossi", given: "" },
      ],
      editors: [{ family: "Neri", given: "Paola" }],
      title: "<i>Salute</i> globale",
      container: "The Lancet",
      year: "2020",
      volume: "395",
      issue: "10",
      pages: "45-67",
      doi: "10.1016/S0140-6736(20)30000-0",
      url: "https://example.org/who",
      accessed: "2024-01-09",
      note: "Letto",
    });
  });

  it("keeps name particles in the family name and a DOI bare", () => {
    const [source] = parseCslJson(
      JSON.stringify([{ title: "T", DOI: "https://doi.org/10.1/X", author: [{ family: "Laan", "non-dropping-particle": "van der", given: "C. G." }, { family: "De Luca", "non-dropping-particle": "De" }] }]),
    ).sources;
    expect(source).toMatchObject({ doi: "10.1/X", authors: [{ family: "van der Laan", given: "C. G." }, { family: "De Luca", given: "" }] });
  });

  it("takes a thesis's university from its publisher", () => {
    expect(sources[2]).toMatchObject({ type: "thesis", institution: "Università di Padova", publisher: "Università di Padova", year: "2021" });
  });
});

describe("parseCslJson shapes", () => {
  it.each([
    ["book", "book"], ["article-journal", "article"], ["article-magazine", "article"], ["article-newspaper", "article"],
    ["paper-conference", "article"], ["chapter", "chapter"], ["thesis", "thesis"], ["webpage", "web"],
    ["post-weblog", "web"], ["report", "report"], ["dataset", "other"], ["constructor", "other"], [7, "other"],
  ])("type %j → %s", (cslType, type) => {
    expect(parseCslJson(JSON.stringify([{ type: cslType, title: "T" }])).sources[0]!.type).toBe(type);
  });

  it("reads a list held in an items member and nothing from other JSON", () => {
    expect(parseCslJson('{"items": [{"title": "A"}]}').sources.map((s) => s.title)).toEqual(["A"]);
    for (const text of ['{"items": {"title": "A"}}', "{}", "null", '"text"', "3", "[]"]) {
      expect(parseCslJson(text)).toEqual({ sources: [], skipped: [], notes: [] });
    }
  });

  it("ignores members of the wrong kind", () => {
    const [s] = parseCslJson(JSON.stringify([{ title: "T", author: "Eco", publisher: { x: 1 }, volume: null, page: [1, 2], issued: "2020", DOI: true }])).sources;
    expect(s).toEqual({ ...emptySource(), type: "other", title: "T" });
  });

  it("throws the JSON reader's error on text that is not JSON", () => {
    expect(() => parseCslJson("[{")).toThrow(SyntaxError);
  });
});

describe("cslDate", () => {
  it.each([
    [{ "date-parts": [[2020, 3, 7]] }, "2020-03-07"],
    [{ "date-parts": [["2020", "11"]] }, "2020-11"],
    [{ "date-parts": [[2019], [2020]] }, "2019"],
    [{ "date-parts": [[2020, 1, 2, 3, 4]] }, "2020-01-02"],
    [{ "date-parts": [], raw: "primavera 2020" }, "primavera 2020"],
    [{ raw: " 2001 " }, "2001"],
    ["2020", ""],
    [null, ""],
  ])("%j → %j", (value, expected) => {
    expect(cslDate(value)).toBe(expected);
  });
});
