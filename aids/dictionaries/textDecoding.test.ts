// @vitest-environment node
import { describe, expect, it } from "vitest";
import { affEncoding, decodeMythes, decodeText, encodingLabel } from "./textDecoding";

const bytes = (...list: number[]) => new Uint8Array(list);
const ascii = (text: string) => new TextEncoder().encode(text);

describe("encodingLabel", () => {
  it.each([
    ["", "utf-8"],
    [" UTF8 ", "utf-8"],
    ["ISO8859-15", "iso-8859-15"],
    ["iso-8859-1", "iso-8859-1"],
    ["microsoft-cp1251", "windows-1251"],
    ["cp1250", "windows-1250"],
    ["TIS620-2533", "tis-620"],
    ["KOI8-R", "koi8-r"],
  ])("%j → %s", (raw, label) => {
    expect(encodingLabel(raw)).toBe(label);
  });
});

describe("decodeText", () => {
  it.each<[string, Uint8Array, string, string]>([
    ["strict UTF-8", bytes(0x63, 0x69, 0x74, 0x74, 0xc3, 0xa0), "UTF-8", "città"],
    ["invalid UTF-8 falls back to windows-1252", bytes(0x63, 0x69, 0x74, 0x74, 0xe0, 0x80), "UTF-8", "città€"],
    ["byte-order mark removed", bytes(0xef, 0xbb, 0xbf, 0x61), "", "a"],
    ["a declared single-byte encoding", bytes(0xe8), "ISO8859-1", "è"],
    ["KOI8-R", bytes(0xc4, 0xcf, 0xcd), "KOI8-R", "дом"],
    ["an unknown label reads as UTF-8", bytes(0xc3, 0xa8), "x-unknown", "è"],
  ])("%s", (_case, input, label, text) => {
    expect(decodeText(input, label)).toBe(text);
  });
});

describe("declared encodings", () => {
  it("reads SET from an affix file and the first line of a MyThes file", () => {
    expect(affEncoding(ascii("# comment\nSET ISO8859-1\nTRY abc\n"))).toBe("ISO8859-1");
    expect(affEncoding(ascii("TRY abc\n"))).toBe("utf-8");
    const mythes = new Uint8Array([...ascii("ISO8859-1\ncaff"), 0xe8, ...ascii("|1\n")]);
    expect(decodeMythes(mythes)).toBe("ISO8859-1\ncaffè|1\n");
  });
});
