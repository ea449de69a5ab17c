// @vitest-environment node
import { describe, expect, it } from "vitest";
import { parseSourceFile } from "./importFile";

const bib = "@book{k, title={Da BibTeX}}";
const csl = '[{"title": "Da CSL"}]';

describe("parseSourceFile", () => {
  it.each([
    ["libreria.json", csl, "Da CSL"],
    ["LIBRERIA.JSON", csl, "Da CSL"],
    ["libreria.bib", bib, "Da BibTeX"],
    ["libreria.txt", bib, "Da BibTeX"],
    ["json", bib, "Da BibTeX"],
  ])("reads %s with the reader its name asks for", (name, text, title) => {
    expect(parseSourceFile(name, text).sources.map((s) => s.title)).toEqual([title]);
  });

  it("fails on a .json name holding BibTeX, and reads nothing from JSON named .bib", () => {
    expect(() => parseSourceFile("x.json", bib)).toThrow(SyntaxError);
    expect(parseSourceFile("x.bib", csl)).toEqual({ sources: [], skipped: [], notes: [] });
  });
});
