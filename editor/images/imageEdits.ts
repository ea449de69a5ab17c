// The pending settings of the image editor and the geometry they describe. The
// crop box is kept in fractions of the rotated image, so the same box serves the
// small preview and the full-size result.
import { t } from "../../base/i18n";
import { NO_ADJUSTMENTS, isNeutral, type Adjustments } from "./pixelAdjust";

export type Rotation = 0 | 90 | 180 | 270;
export type Handle = "n" | "s" | "e" | "w" | "ne" | "nw" | "se" | "sw";

export const HANDLES: readonly Handle[] = ["nw", "n", "ne", "e", "se", "s", "sw", "w"];

/** Fractions of the rotated image, 0 to 1. */
export interface CropBox {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface ImageEdits extends Adjustments {
  rotation: Rotation;
  flipH: boolean;
  flipV: boolean;
  crop: CropBox;
  /** Width over height in pixels, or null for a free box. */
  aspect: number | null;
}

export const WHOLE: CropBox = Object.freeze({ x: 0, y: 0, w: 1, h: 1 });
/** No side of the crop becomes smaller than this share of the image. */
export const MIN_CROP = 0.05;
/** The working preview's longer side. */
export const PREVIEW_SIDE = 760;
export const EDITED_JPEG_QUALITY = 0.92;

export const ASPECT_PRESETS: readonly { label: () => string; ratio: number | null }[] = [
  { label: () => t("Libero"), ratio: null },
  { label: () => "1:1", ratio: 1 },
  { label: () => "4:3", ratio: 4 / 3 },
  { label: () => "3:2", ratio: 3 / 2 },
  { label: () => "16:9", ratio: 16 / 9 },
];

export const NO_EDITS: ImageEdits = Object.freeze({ ...NO_ADJUSTMENTS, rotation: 0, flipH: false, flipV: false, crop: WHOLE, aspect: null });

const EPS = 1e-9;

export function hasEdits(e: ImageEdits): boolean {
  const c = e.crop;
  const cropped = c.x > EPS || c.y > EPS || c.w < 1 - EPS || c.h < 1 - EPS;
  return e.rotation !== 0 || e.flipH || e.flipV || cropped || !isNeutral(e);
}

/** The image's size after rotation. */
export function rotatedSize(width: number, height: number, rotation: Rotation): { width: number; height: number } {
  return rotation === 90 || rotation === 270 ? { width: height, height: width } : { width, height };
}

/** A quarter turn; the crop was drawn on the old orientation, so it goes. */
export function rotate(e: ImageEdits, direction: "left" | "right"): ImageEdits {
  const rotation = ((e.rotation + (direction === "right" ? 90 : 270)) % 360) as Rotation;
  return { ...e, rotation, crop: WHOLE, aspect: null };
}

/** The largest box of `ratio` (pixels) centred on an image of this rotated size. */
export function presetBox(ratio: number | null, width: number, height: number): CropBox {
  if (ratio === null) return WHOLE;
  const r = (ratio * height) / width; // the ratio in fractions
  if (r <= 1) return { x: (1 - r) / 2, y: 0, w: r, h: 1 };
  const h = 1 / r;
  return { x: 0, y: (1 - h) / 2, w: 1, h };
}

export function setAspect(e: ImageEdits, ratio: number | null, width: number, height: number): ImageEdits {
  const size = rotatedSize(width, height, e.rotation);
  return { ...e, aspect: ratio, crop: ratio === null ? e.crop : presetBox(ratio, size.width, size.height) };
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

/** The box dragged by (dx, dy), in fractions, kept inside the image. */
export function moveCrop(box: CropBox, dx: number, dy: number): CropBox {
  return { ...box, x: clamp(box.x + dx, 0, 1 - box.w), y: clamp(box.y + dy, 0, 1 - box.h) };
}

/**
 * The box with `handle` dragged by (dx, dy). `ratio` is width over height in
 * fractions of the image (null for a free box): with one, the other side follows
 * and the box is shrunk to stay inside the image.
 */
export function resizeCrop(box: CropBox, handle: Handle, dx: number, dy: number, ratio: number | null): CropBox {
  let left = box.x;
  let top = box.y;
  let right = box.x + box.w;
  let bottom = box.y + box.h;
  if (handle.includes("w")) left = clamp(left + dx, 0, right - MIN_CROP);
  if (handle.includes("e")) right = clamp(right + dx, left + MIN_CROP, 1);
  if (handle.includes("n")) top = clamp(top + dy, 0, bottom - MIN_CROP);
  if (handle.includes("s")) bottom = clamp(bottom + dy, top + MIN_CROP, 1);
  if (ratio === null) return { x: left, y: top, w: right - left, h: bottom - top };

  const horizontal = handle.includes("e") || handle.includes("w");
  let w = right - left;
  let h = bottom - top;
  if (horizontal) h = w / ratio;
  else w = h * ratio;
  // Where the box grows from: the side opposite the handle, or the middle for edge handles.
  const ax = handle.includes("w") ? box.x + box.w : handle.includes("e") ? box.x : box.x + box.w / 2;
  const ay = handle.includes("n") ? box.y + box.h : handle.includes("s") ? box.y : box.y + box.h / 2;
  const fx = handle.includes("w") ? 1 : handle.includes("e") ? 0 : 0.5;
  const fy = handle.includes("n") ? 1 : handle.includes("s") ? 0 : 0.5;
  const roomW = fx === 1 ? ax : fx === 0 ? 1 - ax : 2 * Math.min(ax, 1 - ax);
  const roomH = fy === 1 ? ay : fy === 0 ? 1 - ay : 2 * Math.min(ay, 1 - ay);
  const grow = Math.max(1, MIN_CROP / w, MIN_CROP / h);
  w *= grow;
  h *= grow;
  const shrink = Math.min(1, roomW / w, roomH / h);
  w *= shrink;
  h *= shrink;
  return { x: ax - fx * w, y: ay - fy * h, w, h };
}

export interface PixelRect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The crop in pixels of the rotated image of this size; never empty. */
export function cropPixels(box: CropBox, width: number, height: number): PixelRect {
  const x = clamp(Math.round(box.x * width), 0, width - 1);
  const y = clamp(Math.round(box.y * height), 0, height - 1);
  return {
    x,
    y,
    width: clamp(Math.round(box.w * width), 1, width - x),
    height: clamp(Math.round(box.h * height), 1, height - y),
  };
}

/** The longer side brought down to `side` at most. */
export function fitWithin(width: number, height: number, side: number): { width: number; height: number } {
  const scale = Math.min(1, side / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}
