import { describe, expect, it } from "vitest";
import { decodeUtf8, notUtf8, strictUtf8 } from "./fileBridge";
import { createThesisTextReader, escapeWideCharacters } from "./thesisBytes";

const utf8 = (text: string) => new TextEncoder().encode(text);
const read = (bytes: Uint8Array) => decodeUtf8(escapeWideCharacters(bytes));

describe("a thesis file's text for the JSON reader", () => {
  it.each([
    ["plain and Latin-1 text is handed over as it is", '{"t":"Città è"}', '{"t":"Città è"}'],
    ["a typographic apostrophe and dash", '{"t":"l’arte — sì"}', '{"t":"l\\u2019arte \\u2014 sì"}'],
    ["characters outside the basic plane as surrogate pairs", '{"t":"😀𝑥"}', '{"t":"\\ud83d\\ude00\\ud835\\udc65"}'],
    ["wide characters in names as well as values", '{"città’":"Ā"}', '{"città\\u2019":"\\u0100"}'],
    ["a leading byte-order mark is dropped", '\ufeff{"t":"ok"}', '{"t":"ok"}'],
  ])("%s", (_name, file, expected) => {
    expect(read(utf8(file))).toBe(expected);
    expect(JSON.parse(read(utf8(file)))).toEqual(JSON.parse(file.replace(/^\ufeff/, "")));
  });

  it("finds wide characters wherever they fall, also past long ASCII stretches and in bytes at any offset", () => {
    const escaped = (text: string) =>
      text.replace(/[^\u0000-\u00ff]/gu, (ch) => Array.from({ length: ch.length }, (_, k) => `\\u${ch.charCodeAt(k).toString(16).padStart(4, "0")}`).join(""));
    const text = `{"img":"${"QUJD".repeat(40)}","t":"l’arte è 😀 — ${"x".repeat(9)}Ā","end":"ø𝑥"}`;
    for (let lead = 0; lead < 8; lead++) {
      const file = `${" ".repeat(lead)}${text}`;
      for (let offset = 0; offset < 4; offset++) {
        const buffer = new Uint8Array(offset + utf8(file).length);
        buffer.set(utf8(file), offset);
        expect(read(buffer.subarray(offset))).toBe(escaped(file));
      }
    }
  });

  it("hands an all-narrow file over without copying it", () => {
    const bytes = utf8('{"t":"Città"}');
    expect(escapeWideCharacters(bytes)).toBe(bytes);
  });

  it.each([
    ["a lone continuation byte", [0x7b, 0x80, 0x7d]],
    ["a truncated three-byte sequence", [0x22, 0xe2, 0x80]],
    ["an overlong form", [0x22, 0xe0, 0x80, 0xaf, 0x22]],
    ["an encoded surrogate", [0x22, 0xed, 0xa0, 0x80, 0x22]],
    ["a code point past U+10FFFF", [0x22, 0xf4, 0x90, 0x80, 0x80, 0x22]],
  ])("leaves %s for the strict decoder to refuse", (_name, bytes) => {
    expect(() => read(new Uint8Array(bytes))).toThrow("il file non contiene testo UTF-8 valido");
  });
});

describe("a thesis file's text made while its bytes arrive", () => {
  /** The reader's text for `bytes` arriving in pieces that end at `cuts`. */
  function readInPieces(bytes: Uint8Array, cuts: readonly number[]): string {
    const reader = createThesisTextReader(strictUtf8(), notUtf8);
    let from = 0;
    for (const cut of [...cuts, bytes.length]) {
      reader.push(bytes.subarray(from, cut));
      from = cut;
    }
    expect(reader.length).toBe(bytes.length);
    return reader.end();
  }

  it.each([
    ["wide, Latin-1 and astral characters", '{"t":"l’arte è 😀 — Ā","img":"QUJD"}'],
    ["a leading byte-order mark, and one inside a value", '\ufeff{"t":"a\ufeffb"}'],
    ["nothing but a byte-order mark", "\ufeff"],
    ["an empty file", ""],
  ])("is the whole file's text however the bytes are cut: %s", (_name, file) => {
    const bytes = utf8(file);
    const whole = read(bytes);
    // Every single cut, every pair of neighbouring cuts, and one byte at a time.
    for (let a = 0; a <= bytes.length; a++) {
      expect(readInPieces(bytes, [a])).toBe(whole);
      if (a + 1 <= bytes.length) expect(readInPieces(bytes, [a, a + 1])).toBe(whole);
    }
    expect(readInPieces(bytes, Array.from({ length: bytes.length }, (_, i) => i))).toBe(whole);
  });

  it.each([
    ["a lone continuation byte", [0x7b, 0x80, 0x7d]],
    ["a sequence cut off by the end of the file", [0x22, 0xe2, 0x80]],
    ["an encoded surrogate", [0x22, 0xed, 0xa0, 0x80, 0x22]],
  ])("refuses %s wherever the bytes are cut", (_name, list) => {
    const bytes = new Uint8Array(list);
    for (let a = 0; a <= bytes.length; a++) {
      expect(() => readInPieces(bytes, [a])).toThrow("il file non contiene testo UTF-8 valido");
    }
  });
});
