import { describe, expect, it } from "vitest";
import { gifHeader, jpegHeader, pngHeader } from "../../testdata/imageBytes";
import { aspectRatio } from "./imageSize";

const svg = (head: string) => new TextEncoder().encode(head);

describe("aspectRatio", () => {
  it.each<[string, Uint8Array, number]>([
    ["a PNG header", pngHeader(400, 300), 0.75],
    ["a GIF header, little-endian", gifHeader(300, 600), 2],
    ["a JPEG's frame after its metadata segments", jpegHeader(1000, 250, { artist: "Ada", creators: ["Ada"] }), 0.25],
    ["an SVG view box", svg('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 50">'), 0.25],
    ["an SVG view box with commas", svg("<svg viewBox='0,0,10,20'>"), 2],
    ["a file that says nothing", new Uint8Array([1, 2, 3]), 0.66],
    ["a PNG claiming no height", pngHeader(10, 0), 0.66],
    ["a JPEG cut short", jpegHeader(10, 10).subarray(0, 6), 0.66],
  ])("reads %s", (_, bytes, ratio) => {
    expect(aspectRatio(bytes)).toBeCloseTo(ratio, 5);
  });
});
