import { describe, expect, it } from "vitest";
import { decodePage, MAX_PAGE_BYTES } from "./pageText";

const ascii = (text: string) => [...text].map((ch) => ch.charCodeAt(0));
const bytes = (...parts: (string | number[])[]) =>
  Uint8Array.from(parts.flatMap((p) => (typeof p === "string" ? ascii(p) : p)));

// "è" is 0xe8 in the Latin encodings and 0xc3 0xa8 in UTF-8; 0x92 is ’ in windows-1252.
const LATIN_E = [0xe8];
const UTF8_E = [0xc3, 0xa8];

describe("decodePage", () => {
  it.each([
    ["the Content-Type charset", "text/html; charset=ISO-8859-1", bytes("<p>", LATIN_E, [0x92]), "<p>è’"],
    ["a quoted Content-Type charset", 'text/html; charset="windows-1252"', bytes(LATIN_E), "è"],
    ["a meta charset when the header has none", "text/html", bytes('<meta charset="iso-8859-15"><p>', [0xa4]), '<meta charset="iso-8859-15"><p>€'],
    [
      "an http-equiv declaration",
      "text/html",
      bytes('<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">', [0x93, 0x94]),
      '<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">“”',
    ],
    ["the header over the markup", "text/html; charset=utf-8", bytes("<meta charset=latin1>", UTF8_E), "<meta charset=latin1>è"],
    ["a byte-order mark over the header", "text/html; charset=latin1", bytes([0xef, 0xbb, 0xbf], UTF8_E), "è"],
    ["UTF-8 when nothing is declared", "text/html", bytes(UTF8_E), "è"],
    ["UTF-8 for an unknown label", "text/html; charset=klingon", bytes(UTF8_E), "è"],
    ["UTF-8 where markup claims UTF-16", "text/html", bytes("<meta charset=utf-16>", UTF8_E), "<meta charset=utf-16>è"],
  ])("follows %s", (_rule, contentType, page, text) => {
    expect(decodePage(page, contentType)).toBe(text);
  });

  it("ignores a charset declared past the first kilobyte", () => {
    const page = bytes(" ".repeat(2000), "<meta charset=latin1>", LATIN_E);
    expect(decodePage(page, "").endsWith("\uFFFD")).toBe(true);
  });

  it("reads no further than the byte limit", () => {
    const page = new Uint8Array(MAX_PAGE_BYTES + 10).fill(0x61);
    expect(decodePage(page, "text/html")).toHaveLength(MAX_PAGE_BYTES);
  });
});
