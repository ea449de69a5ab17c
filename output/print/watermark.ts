// The diagonal "approved" mark repeated over every page of an approved chapter,
// as a background tile: it follows the chapter across page breaks by itself.
import { documentLabel } from "../../core/labels";

export function approvedTile(lang: string): string {
  const label = documentLabel(lang, "approved").replace(/[<>&]/g, "");
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" width="360" height="240" viewBox="0 0 360 240">' +
    `<text x="180" y="130" text-anchor="middle" font-family="Helvetica, Arial, sans-serif" font-weight="bold" font-size="40" ` +
    `fill="#1F2937" fill-opacity="0.12" transform="rotate(-30 180 120)">${label}</text></svg>`
  );
}

/** The tile as a data address that survives inside `url('…')` and a style attribute. */
export function approvedWatermarkUrl(lang: string): string {
  const encoded = encodeURIComponent(approvedTile(lang)).replace(/[()'!*]/g, (ch) => `%${ch.charCodeAt(0).toString(16).toUpperCase()}`);
  return `data:image/svg+xml,${encoded}`;
}

export function approvedWatermarkStyle(lang: string): string {
  return `background-image:url('${approvedWatermarkUrl(lang)}');background-repeat:repeat`;
}
