// The QR codes of the printed thesis as pictures for Word: the same code and
// the same rounded drawing as the SVG of the print composition, dark grey on
// white so that phone cameras read it on any sheet.
import { DEFAULT_QUIET_ZONE, qrModules } from "../print/qrSvg";
import { encodeGreyPng } from "./pngEncode";

export const QR_PNG_SIZE = 360;
const INK = 0x11;
const PAPER = 0xff;

function insideRounded(px: number, py: number, x: number, y: number, size: number, r: number): boolean {
  if (px < x || py < y || px > x + size || py > y + size) return false;
  const cx = Math.min(Math.max(px, x + r), x + size - r);
  const cy = Math.min(Math.max(py, y + r), y + size - r);
  return (px - cx) ** 2 + (py - cy) ** 2 <= r * r;
}

export function qrPng(address: string, pixels = QR_PNG_SIZE): Uint8Array {
  const { size, dark } = qrModules(address);
  const q = DEFAULT_QUIET_ZONE;
  const full = size + 2 * q;
  const finders: ReadonlyArray<readonly [number, number]> = [
    [0, 0],
    [0, size - 7],
    [size - 7, 0],
  ];
  const grey = new Uint8Array(pixels * pixels).fill(PAPER);
  const scale = full / pixels;
  for (let y = 0; y < pixels; y++) {
    const v = (y + 0.5) * scale;
    for (let x = 0; x < pixels; x++) {
      const u = (x + 0.5) * scale;
      const col = Math.floor(u - q);
      const row = Math.floor(v - q);
      if (col < 0 || row < 0 || col >= size || row >= size) continue;
      const finder = finders.find(([r, c]) => row >= r && row < r + 7 && col >= c && col < c + 7);
      let ink: boolean;
      if (finder) {
        const [r, c] = finder;
        // A 6 × 6 outline of stroke 1 around a filled 3 × 3 square, as in the SVG.
        const ring = insideRounded(u, v, c + q, r + q, 7, 2.1) && !insideRounded(u, v, c + q + 1, r + q + 1, 5, 1.1);
        ink = ring || insideRounded(u, v, c + q + 2, r + q + 2, 3, 0.9);
      } else {
        ink = dark(row, col) && insideRounded(u, v, col + q, row + q, 1, 0.28);
      }
      if (ink) grey[y * pixels + x] = INK;
    }
  }
  return encodeGreyPng(pixels, pixels, grey);
}
