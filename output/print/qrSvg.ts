// QR codes drawn as SVG: rounded modules and rounded finder patterns, which
// phone cameras read as well as square ones and which print more quietly in a
// thesis. Error correction Q survives a crease or a pen mark on the sheet.
import QRCode from "qrcode";
import { escapeText } from "./markup";

export const DEFAULT_QUIET_ZONE = 2;

const fmt = (n: number) => String(Math.round(n * 1000) / 1000);

function rect(x: number, y: number, size: number, radius: number, extra: string): string {
  return `<rect x="${fmt(x)}" y="${fmt(y)}" width="${fmt(size)}" height="${fmt(size)}" rx="${fmt(radius)}"${extra}/>`;
}

/** The module grid of `address` (byte mode, level Q, smallest version). */
export function qrModules(address: string): { size: number; dark(row: number, col: number): boolean } {
  // The encoder takes text in byte mode as UTF-8; its types only admit byte arrays.
  const segments = [{ data: address as unknown as Uint8Array, mode: "byte" as const }];
  const code = QRCode.create(segments, { errorCorrectionLevel: "Q" });
  const { size } = code.modules;
  return { size, dark: (row, col) => code.modules.get(row, col) === 1 };
}

/**
 * `colour` defaults to the text colour around the code; a `background` draws a
 * rounded square under it, for codes that must stay readable on a dark sheet.
 */
export function qrSvg(address: string, colour?: string | null, background?: string | null, quietZone = DEFAULT_QUIET_ZONE): string {
  const { size, dark } = qrModules(address);
  const q = quietZone;
  const full = size + 2 * q;
  const fill = escapeText(colour || "currentColor");
  const parts: string[] = [];
  if (background) parts.push(rect(0, 0, full, 0.9 * q, ` fill="${escapeText(background)}"`));
  const finders: ReadonlyArray<readonly [number, number]> = [
    [0, 0],
    [0, size - 7],
    [size - 7, 0],
  ];
  const inFinder = (row: number, col: number) => finders.some(([r, c]) => row >= r && row < r + 7 && col >= c && col < c + 7);
  for (let row = 0; row < size; row++) {
    for (let col = 0; col < size; col++) {
      if (dark(row, col) && !inFinder(row, col)) parts.push(rect(col + q, row + q, 1, 0.28, ""));
    }
  }
  for (const [r, c] of finders) {
    parts.push(rect(c + q + 0.5, r + q + 0.5, 6, 1.6, ` fill="none" stroke="${fill}" stroke-width="1"`));
    parts.push(rect(c + q + 2, r + q + 2, 3, 0.9, ""));
  }
  return (
    `<svg class="fx-qr-svg" role="img" aria-label="Codice QR" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${full} ${full}" fill="${fill}">` +
    parts.join("") +
    "</svg>"
  );
}
