// Figures for the image editor's pixel pass: the full 2400 × 1800 image that
// "Applica modifiche" computes, and the 760 px preview redrawn at each slider
// step, which must fit in a frame. Printed, never asserted.
import { it } from "vitest";
import { adjustPixels } from "../editor/images/pixelAdjust";
import { report, summarize } from "./report";

function pixels(width: number, height: number): Uint8ClampedArray {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let i = 0; i < data.length; i++) data[i] = (i * 37) & 255;
  return data;
}

function time(runs: number, work: () => void): number[] {
  const samples: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    work();
    samples.push(performance.now() - start);
  }
  return samples;
}

const SETTINGS = { brightness: 20, contrast: 35, saturation: -40, grayscale: false };

it("image editor: adjust a 2400 × 1800 image", () => {
  const data = pixels(2400, 1800);
  time(2, () => adjustPixels(data, SETTINGS));
  report("images: adjust 2400 × 1800", summarize(time(10, () => adjustPixels(data, SETTINGS))), "ms");
});

it("image editor: adjust the 760 × 570 preview", () => {
  const data = pixels(760, 570);
  time(5, () => adjustPixels(data, SETTINGS));
  report("images: adjust preview 760 × 570", summarize(time(50, () => adjustPixels(data, SETTINGS))), "ms");
});
