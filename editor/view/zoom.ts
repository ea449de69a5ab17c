// The editor page's zoom is a preference of this computer, not of the thesis.
import { readPref, writePref } from "../../base/storage";

export const ZOOM_KEY = "folium.zoom";
export const ZOOM_STEPS = [0.75, 0.9, 1, 1.1, 1.25, 1.5] as const;

/** The stored factor when it is one of the steps, else 100 %. */
export function readZoom(): number {
  const stored = Number(readPref(ZOOM_KEY));
  return (ZOOM_STEPS as readonly number[]).includes(stored) ? stored : 1;
}

export function writeZoom(factor: number): void {
  writePref(ZOOM_KEY, String(factor));
}
