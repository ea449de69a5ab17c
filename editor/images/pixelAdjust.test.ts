import { describe, expect, it } from "vitest";
import { adjustPixels, NO_ADJUSTMENTS, type Adjustments } from "./pixelAdjust";

function run(pixel: [number, number, number], change: Partial<Adjustments>): number[] {
  const data = new Uint8ClampedArray([...pixel, 200]);
  adjustPixels(data, { ...NO_ADJUSTMENTS, ...change });
  return [...data];
}

describe("pixel adjustments", () => {
  it.each<[string, [number, number, number], Partial<Adjustments>, number[]]>([
    ["nothing set leaves the pixel", [12, 130, 250], {}, [12, 130, 250, 200]],
    ["brightness +100 adds 255 before clamping", [0, 10, 200], { brightness: 100 }, [255, 255, 255, 200]],
    ["brightness −50 takes 127.5 away", [200, 100, 128], { brightness: -50 }, [73, 0, 1, 200]],
    // F = 259·355 / (255·159) ≈ 2.2677: 100 → 64.503, 160 → 200.57.
    ["contrast +100 spreads around the middle", [100, 160, 128], { contrast: 100 }, [65, 201, 128, 200]],
    ["contrast −100 pulls towards the middle", [0, 255, 128], { contrast: -100 }, [72, 184, 128, 200]],
    // L = 0.2126·200 + 0.7152·100 + 0.0722·50 = 117.65.
    ["black and white sets each channel to the luminance", [200, 100, 50], { grayscale: true }, [118, 118, 118, 200]],
    ["saturation −100 is grey too", [200, 100, 50], { saturation: -100 }, [118, 118, 118, 200]],
    ["saturation +100 doubles the distance from grey", [200, 100, 50], { saturation: 100 }, [255, 82, 0, 200]],
    ["black and white wins over saturation", [200, 100, 50], { saturation: 100, grayscale: true }, [118, 118, 118, 200]],
  ])("%s", (_, pixel, change, out) => {
    expect(run(pixel, change)).toEqual(out);
  });

  it("treats every pixel of a buffer alike", () => {
    const data = new Uint8ClampedArray([10, 20, 30, 255, 10, 20, 30, 0, 10, 20, 30, 128]);
    adjustPixels(data, { ...NO_ADJUSTMENTS, brightness: 10, contrast: 20, saturation: -30 });
    expect([...data.slice(0, 3)]).toEqual([...data.slice(4, 7)]);
    expect([...data.slice(0, 3)]).toEqual([...data.slice(8, 11)]);
    expect([data[3], data[7], data[11]]).toEqual([255, 0, 128]);
  });
});
