import { describe, expect, it } from "vitest";
import { bookmarkName } from "./bookmarkName";
import { dataUrlBytes, naturalSize, sniffType } from "./imageBytes";

const bytes = (...values: number[]) => new Uint8Array(values);

// Headers cut to what the size reader needs.
const GIF = bytes(0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x40, 0x01, 0xf0, 0x00);
const BMP = (() => {
  const b = new Uint8Array(26);
  b.set([0x42, 0x4d]);
  new DataView(b.buffer).setInt32(18, 120, true);
  new DataView(b.buffer).setInt32(22, -80, true); // top-down rows
  return b;
})();
// SOI, an APP0 segment, then a baseline frame of 300 × 200.
const JPEG = bytes(0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0xc8, 0x01, 0x2c, 0x03);

describe("image headers", () => {
  it.each([
    ["gif", GIF, { width: 320, height: 240 }],
    ["bmp", BMP, { width: 120, height: 80 }],
    ["jpg", JPEG, { width: 300, height: 200 }],
  ] as const)("reads the natural size of a %s", (type, data, size) => {
    expect(sniffType(data)).toBe(type);
    expect(naturalSize(data, type)).toEqual(size);
  });

  it("trusts the bytes, not the media type a data address claims", () => {
    const webpNamedPng = dataUrlBytes("data:image/png;base64,UklGRiQAAABXRUJQ")!;
    expect(sniffType(webpNamedPng)).toBeNull();
    expect(dataUrlBytes("https://example.org/a.png")).toBeNull();
    expect(naturalSize(bytes(0xff, 0xd8, 0xff), "jpg")).toBeNull();
  });
});

describe("bookmarkName", () => {
  it.each([
    ["abc_DEF123", "fx_abc_DEF123"],
    ["a-b.c d", "fx_a_b_c_d"],
    ["bib_è-1", "fx_bib___1"],
    ["x".repeat(60), `fx_${"x".repeat(37)}`],
  ])("%s → %s", (id, name) => {
    expect(bookmarkName(id)).toBe(name);
  });
});
