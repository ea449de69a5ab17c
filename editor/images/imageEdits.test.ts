import { describe, expect, it } from "vitest";
import { cropPixels, hasEdits, moveCrop, NO_EDITS, presetBox, resizeCrop, rotate, setAspect, WHOLE, type CropBox } from "./imageEdits";

const close = (box: CropBox, expected: CropBox) => {
  for (const key of ["x", "y", "w", "h"] as const) expect(box[key], key).toBeCloseTo(expected[key], 9);
};

describe("orientation and crop", () => {
  it("drops the crop and the ratio on every quarter turn", () => {
    const cropped = setAspect({ ...NO_EDITS, crop: { x: 0.1, y: 0.2, w: 0.5, h: 0.5 } }, 1, 400, 200);
    const turned = rotate(cropped, "right");
    expect(turned).toMatchObject({ rotation: 90, crop: WHOLE, aspect: null });
    expect(rotate(rotate(turned, "left"), "left").rotation).toBe(270);
    expect(hasEdits(rotate(rotate(rotate(turned, "right"), "right"), "right"))).toBe(false);
  });

  it.each<[string, number | null, number, number, CropBox]>([
    ["a square on a landscape image", 1, 400, 200, { x: 0.25, y: 0, w: 0.5, h: 1 }],
    ["16:9 on a square", 16 / 9, 300, 300, { x: 0, y: (1 - 9 / 16) / 2, w: 1, h: 9 / 16 }],
    ["4:3 on a 4:3 image is the whole", 4 / 3, 800, 600, { x: 0, y: 0, w: 1, h: 1 }],
    ["free is the whole", null, 10, 20, WHOLE],
  ])("a preset centres the largest box: %s", (_, ratio, width, height, box) => {
    close(presetBox(ratio, width, height), box);
  });

  it("keeps a moved box inside the image", () => {
    close(moveCrop({ x: 0.5, y: 0.5, w: 0.4, h: 0.4 }, 0.3, -0.9), { x: 0.6, y: 0, w: 0.4, h: 0.4 });
  });

  it.each<[string, Parameters<typeof resizeCrop>, CropBox]>([
    ["a free corner moves alone", [{ x: 0.2, y: 0.2, w: 0.5, h: 0.5 }, "se", 0.1, -0.1, null], { x: 0.2, y: 0.2, w: 0.6, h: 0.4 }],
    ["no side below 5 %", [{ x: 0.2, y: 0.2, w: 0.5, h: 0.5 }, "w", 0.9, 0, null], { x: 0.65, y: 0.2, w: 0.05, h: 0.5 }],
    ["never past the edge", [{ x: 0.2, y: 0.2, w: 0.5, h: 0.5 }, "nw", -0.5, -0.5, null], { x: 0, y: 0, w: 0.7, h: 0.7 }],
    ["a ratio makes the height follow a corner", [{ x: 0.1, y: 0.1, w: 0.4, h: 0.2 }, "se", 0.2, 0, 2], { x: 0.1, y: 0.1, w: 0.6, h: 0.3 }],
    ["a ratio makes the width follow an edge, centred", [{ x: 0.4, y: 0.1, w: 0.2, h: 0.2 }, "s", 0, 0.2, 1], { x: 0.3, y: 0.1, w: 0.4, h: 0.4 }],
    ["with a ratio the box shrinks to stay inside", [{ x: 0.5, y: 0.5, w: 0.2, h: 0.2 }, "se", 0.6, 0, 1], { x: 0.5, y: 0.5, w: 0.5, h: 0.5 }],
  ])("resizing: %s", (_, args, box) => {
    close(resizeCrop(...args), box);
  });

  it("turns a box into whole pixels that never leave the image", () => {
    expect(cropPixels({ x: 0.25, y: 0, w: 0.5, h: 1 }, 401, 200)).toEqual({ x: 100, y: 0, width: 201, height: 200 });
    expect(cropPixels({ x: 0.999, y: 0.999, w: 0.001, h: 0.001 }, 10, 10)).toEqual({ x: 9, y: 9, width: 1, height: 1 });
  });

  it("knows when there is something to apply", () => {
    expect(hasEdits(NO_EDITS)).toBe(false);
    expect(hasEdits({ ...NO_EDITS, flipV: true })).toBe(true);
    expect(hasEdits({ ...NO_EDITS, crop: { x: 0, y: 0, w: 1, h: 0.9 } })).toBe(true);
    expect(hasEdits({ ...NO_EDITS, saturation: 1 })).toBe(true);
  });
});
