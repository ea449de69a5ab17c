// Brightness, contrast, saturation and black and white, applied to RGBA pixels in
// place. The same function draws the preview and computes the final image, so
// what the student sees is what is stored.

export interface Adjustments {
  /** −100 to +100. */
  brightness: number;
  /** −100 to +100. */
  contrast: number;
  /** −100 to +100. */
  saturation: number;
  /** Black and white, for printing. */
  grayscale: boolean;
}

export const NO_ADJUSTMENTS: Adjustments = Object.freeze({ brightness: 0, contrast: 0, saturation: 0, grayscale: false });

export function isNeutral(a: Adjustments): boolean {
  return a.brightness === 0 && a.contrast === 0 && a.saturation === 0 && !a.grayscale;
}

/**
 * Each channel v becomes F·(v + b − 128) + 128 with b = brightness·2.55 and
 * F = 259·(contrast + 255) / (255·(259 − contrast)); then, with the luminance
 * L = 0.2126 R + 0.7152 G + 0.0722 B, either every channel becomes L (black and
 * white) or v becomes L + (v − L)·(1 + saturation/100). The clamped array keeps
 * each result within 0–255. Alpha is left alone.
 */
export function adjustPixels(data: Uint8ClampedArray, a: Adjustments): void {
  if (isNeutral(a)) return;
  const b = a.brightness * 2.55;
  const f = (259 * (a.contrast + 255)) / (255 * (259 - a.contrast));
  const s = 1 + a.saturation / 100;
  // One table per channel value: the tone curve is the same for every pixel.
  const curve = new Float64Array(256);
  for (let v = 0; v < 256; v++) curve[v] = f * (v + b - 128) + 128;
  const gray = a.grayscale;
  for (let i = 0; i < data.length; i += 4) {
    const r = curve[data[i]!]!;
    const g = curve[data[i + 1]!]!;
    const bl = curve[data[i + 2]!]!;
    const l = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    if (gray) {
      data[i] = data[i + 1] = data[i + 2] = l;
    } else {
      data[i] = l + (r - l) * s;
      data[i + 1] = l + (g - l) * s;
      data[i + 2] = l + (bl - l) * s;
    }
  }
}
