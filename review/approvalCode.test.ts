import { describe, expect, it } from "vitest";
import { approvalCode, CODE_ALPHABET, normalizeCode, sameCode } from "./approvalCode";

const fixed = (...bytes: number[]) => () => Uint8Array.from(bytes);

describe("approvalCode", () => {
  it("uses the 24 unambiguous capitals then the digits 2 to 9", () => {
    expect(CODE_ALPHABET).toBe("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
  });

  it.each([
    [[0, 1, 2, 3, 4, 5, 6, 7, 8], "ABC-DEF-GHJ"],
    // Each byte counts modulo 32: 32 is A again, 255 the last symbol.
    [[32, 255, 31, 64, 24, 23, 200, 100, 8], "A99-A2Z-JEJ"],
  ])("makes three groups of three from the bytes %j", (bytes, code) => {
    expect(approvalCode(fixed(...bytes))).toBe(code);
  });

  it("asks for nine fresh random bytes for each code", () => {
    const asked: number[] = [];
    const codes = new Set(Array.from({ length: 50 }, () => approvalCode((n) => (asked.push(n), crypto.getRandomValues(new Uint8Array(n))))));
    expect(asked.every((n) => n === 9)).toBe(true);
    expect(codes.size).toBe(50);
    for (const code of codes) expect(code).toMatch(/^[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3}$/);
  });
});

describe("typed codes", () => {
  it.each([
    ["abc-def-ghj", true],
    ["ABCDEFGHJ", true],
    ["  abc def ghj ", true],
    ["A.B.C/D E F-G H J", true],
    ["ABC-DEF-GHK", false],
    ["ABC-DEF-GH", false],
    ["ABC-DEF-GHJA", false],
    ["", false],
  ])("«%s» matches ABC-DEF-GHJ: %s", (typed, expected) => {
    expect(sameCode(typed, "ABC-DEF-GHJ")).toBe(expected);
  });

  it("keeps only ASCII letters and digits, upper-cased", () => {
    expect(normalizeCode(" àb-c9 ")).toBe("BC9");
  });
});
