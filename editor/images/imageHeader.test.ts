import { describe, expect, it } from "vitest";
import { bmpHeader, gifHeader, jpegHeader, pngHeader, webpHeader } from "../../testdata/imageBytes";
import { declaredSize } from "./imageHeader";

describe("the size a file declares", () => {
  it.each([
    ["PNG", pngHeader(3000, 1000), { width: 3000, height: 1000 }],
    ["JPEG after metadata segments", jpegHeader(4000, 3000, { artist: "Mario Rossi", byline: "x" }), { width: 4000, height: 3000 }],
    ["GIF", gifHeader(640, 480), { width: 640, height: 480 }],
    ["BMP stored top-down", bmpHeader(300, -200), { width: 300, height: 200 }],
    ["lossless WebP", webpHeader(1024, 16384), { width: 1024, height: 16384 }],
    ["a bomb: a few bytes declaring a huge canvas", pngHeader(100_000, 100_000), { width: 100_000, height: 100_000 }],
  ])("%s", (_, bytes, size) => {
    expect(declaredSize(bytes)).toEqual(size);
  });

  it.each([
    ["text", new TextEncoder().encode("<svg xmlns='http://www.w3.org/2000/svg'/>")],
    ["a PNG cut short", pngHeader(10, 10).slice(0, 20)],
    ["a JPEG without frame", Uint8Array.from([0xff, 0xd8, 0xff, 0xd9])],
    ["a JPEG whose segments lose their way", Uint8Array.from([0xff, 0xd8, 0xff, 0xe1, 0x00, 0x02, 0x12, 0x34, 0x56])],
    ["nothing", new Uint8Array(0)],
  ])("knows none for %s", (_, bytes) => {
    expect(declaredSize(bytes)).toBeNull();
  });
});
