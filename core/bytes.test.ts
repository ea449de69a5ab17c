import { describe, expect, it } from "vitest";
import { base64ToBytes, bytesToBase64 } from "./bytes";

const random = (length: number) => Uint8Array.from({ length }, (_, i) => (i * 97 + length * 31) & 255);

describe("Base64 as the host reads it", () => {
  // Every remainder of three, the byte values at both ends, and a stretch long enough to span many blocks.
  it.each([0, 1, 2, 3, 4, 5, 255, 256, 257, 70_001])("%i bytes encode as the standard alphabet with padding, and back", (length) => {
    const bytes = random(length);
    const text = bytesToBase64(bytes);
    expect(text).toBe(Buffer.from(bytes).toString("base64"));
    expect(base64ToBytes(text)).toEqual(bytes);
  });

  it("encodes the alphabet's edges", () => {
    expect(bytesToBase64(Uint8Array.of(0, 0, 0, 255, 255, 255, 0xfb, 0xff))).toBe("AAAA////+/8=");
  });
});
