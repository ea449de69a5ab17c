// @vitest-environment node
import { describe, expect, it } from "vitest";
import { classifyIdentifier, type Identifier } from "./identifier";

describe("classifyIdentifier", () => {
  it.each<[string, Identifier]>([
    ["10.1000/xyz123", { kind: "doi", value: "10.1000/xyz123" }],
    ["https://doi.org/10.1038/nphys1170.", { kind: "doi", value: "10.1038/nphys1170" }],
    ["doi:10.1016/j.cell.2009.01.002;", { kind: "doi", value: "10.1016/j.cell.2009.01.002" }],
    ['vedi "10.12345/ab.c<d>" qui', { kind: "doi", value: "10.12345/ab.c" }],
    ["  10.1234/a,b,  ", { kind: "doi", value: "10.1234/a,b" }],
    ["10.123/too-short-registrant", { kind: "none" }],
    ["978-88-06-21920-0", { kind: "isbn", value: "9788806219200" }],
    ["880621920X", { kind: "isbn", value: "880621920X" }],
    ["880621920x", { kind: "isbn", value: "880621920X" }],
    ["ISBN: 979 12 345 6789 0", { kind: "isbn", value: "9791234567890" }],
    ["isbn8806219200", { kind: "isbn", value: "8806219200" }],
    ["88-06-2192", { kind: "none" }],
    ["977-88-06-21920-0", { kind: "none" }],
    ["www.treccani.it/enciclopedia", { kind: "url", value: "https://www.treccani.it/enciclopedia" }],
    ["HTTP://Example.org/a", { kind: "url", value: "HTTP://Example.org/a" }],
    ["ftp://example.org", { kind: "none" }],
    ["Il nome della rosa", { kind: "none" }],
    ["", { kind: "none" }],
  ])("%j", (text, expected) => {
    expect(classifyIdentifier(text)).toEqual(expected);
  });

  it("answers on a long run of near-DOI junk", () => {
    expect(classifyIdentifier("10.".repeat(200_000) + "1234")).toEqual({ kind: "none" });
    expect(classifyIdentifier("10.1234".repeat(100_000))).toEqual({ kind: "none" });
  });
});
