import { describe, expect, it } from "vitest";
import type { Para, Piece } from "./docModel";
import { breakLines } from "./lines";
import { tableMeasurer } from "./measure";
import { readStyleSheet } from "./properties";

// Courier New at 12 pt: 7.2 pt a character, fifty characters to a 360-pt line.
const font = { name: "Courier New", size: 12, bold: false, italic: false };
const italic = { ...font, italic: true };
const props = readStyleSheet("<w:styles/>").paragraph(undefined, {});
const para = (...pieces: Piece[]): Para => ({ kind: "p", props, markFont: font, pieces, numbered: false });
const t = (text: string, f = font): Piece => ({ kind: "text", text, font: f, superscript: false });
const ctx = { measure: tableMeasurer(), pageOf: () => "" };
const lineCount = (p: Para) => breakLines(p, 360 * 20, ctx).length;

describe("breakLines: where a line may break", () => {
  it.each([
    // "abcd" (italic) and its comma are one word: with the 45 characters of the next
    // line they make 51, so the third line starts; split at the run they would make two.
    ["a word whose runs differ stays whole", [t(`${"x".repeat(45)} `), t("abcd", italic), t(`, ${"y".repeat(45)}`)], 3],
    ["a hyphen inside a word is a break", [t(`${"x".repeat(48)}-ab`)], 2],
    ["a non-breaking hyphen is not", [t("x".repeat(48)), { ...t("-"), nonBreaking: true } as Piece, t("ab")], 1],
  ])("%s", (_name, pieces, count) => {
    expect(lineCount(para(...pieces))).toBe(count);
  });

  it("keeps a note call on the line of the word it follows, at the width of its own number", () => {
    // 49 characters and a call: a one-digit call (4.2 pt at 58 % of 12 pt) fits, a three-digit one does not.
    const call = (label: string): Piece => ({ kind: "note", id: "n", label, font: { ...font, size: 12 * 0.58 } });
    const words = t(`${"x".repeat(44)} abcd`);
    expect(breakLines(para(words, call("7")), 360 * 20, ctx).map((l) => l.notes)).toEqual([["n"]]);
    expect(breakLines(para(words, call("366")), 360 * 20, ctx).map((l) => l.notes)).toEqual([[], ["n"]]);
  });
});

describe("breakLines: line heights as LibreOffice makes them", () => {
  const times = (size: number): Piece => t("nota", { name: "Times New Roman", size, bold: false, italic: false });
  it.each([
    // Single lines round up to the twip; at 1.5 lines the extra space may hang below the page.
    [9.5, 240, { height: 219, fit: 219 }],
    [12, 240, { height: 276, fit: 276 }],
    [12, 360, { height: 414, fit: 276 }],
  ])("Times New Roman at %s pt, spacing %i", (size, line, expected) => {
    const p = { ...para(times(size)), props: { ...props, line, lineRule: "auto" } };
    const [first] = breakLines(p, 360 * 20, ctx);
    expect({ height: first!.height, fit: first!.fit }).toEqual(expected);
  });
});
