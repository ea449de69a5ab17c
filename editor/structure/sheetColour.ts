// The sheet-colour choices of the thesis settings: temperature names, the free
// colour's presets and the colours the student used lately (kept in the web
// view's local preferences, shared by every thesis).
import { readPref, writePref } from "../../base/storage";
import { t } from "../../base/i18n";

export const TEMPERATURE_MIN = 2700;
export const TEMPERATURE_MAX = 10000;
export const TEMPERATURE_STEP = 100;
/** Daylight: where a double click on the slider goes back to. */
export const TEMPERATURE_NEUTRAL = 6500;

export function kelvinName(kelvin: number): string {
  if (kelvin < 3600) return t("molto calda");
  if (kelvin < 5000) return t("calda");
  if (kelvin < 6200) return t("leggermente calda");
  if (kelvin <= 6800) return t("neutra");
  if (kelvin < 8500) return t("fredda");
  return t("molto fredda");
}

export function temperatureText(kelvin: number): string {
  return `${kelvin} K · ${kelvinName(kelvin)}`;
}

const HEX6 = /^#?([0-9a-f]{6})$/i;
const HEX3 = /^#?([0-9a-f]{3})$/i;

/** The stored form of a colour, "#" and six upper-case hex digits; null for anything else. */
export function normalizeHex(text: unknown): string | null {
  if (typeof text !== "string") return null;
  const value = text.trim();
  const six = HEX6.exec(value)?.[1] ?? HEX3.exec(value)?.[1]?.replace(/./g, (d) => d + d);
  return six ? `#${six.toUpperCase()}` : null;
}

export interface PaperPreset {
  name: string;
  color: string;
}

export function paperPresets(): PaperPreset[] {
  return [
    { name: t("Avorio"), color: "#FBF7EC" },
    { name: t("Crema"), color: "#FDFBF0" },
    { name: t("Carta riciclata"), color: "#F1ECE0" },
    { name: t("Seppia"), color: "#F4E8D0" },
    { name: t("Grigio perla"), color: "#F2F2F0" },
    { name: t("Azzurro chiaro"), color: "#EEF3F8" },
    { name: t("Verde salvia"), color: "#EEF2EA" },
    { name: t("Foglio scuro"), color: "#1E2128" },
  ];
}

export const RECENT_COLORS_KEY = "folium.recentPaperColors";
export const MAX_RECENT_COLORS = 10;

/** Most recent first, no repeats, at most ten; an invalid colour leaves the list as it was. */
export function withRecentColor(list: readonly string[], color: string): string[] {
  const hex = normalizeHex(color);
  if (!hex) return list.slice();
  return [hex, ...list.filter((c) => c !== hex)].slice(0, MAX_RECENT_COLORS);
}

/** What local storage holds, cleaned: it may have been written by an older version or by hand. */
export function parseRecentColors(text: string | null): string[] {
  let value: unknown;
  try {
    value = JSON.parse(text ?? "[]");
  } catch {
    return [];
  }
  if (!Array.isArray(value)) return [];
  let list: string[] = [];
  for (const item of value.slice().reverse()) list = withRecentColor(list, typeof item === "string" ? item : "");
  return list;
}

export function readRecentColors(): string[] {
  return parseRecentColors(readPref(RECENT_COLORS_KEY));
}

export function rememberColor(color: string): string[] {
  const list = withRecentColor(readRecentColors(), color);
  writePref(RECENT_COLORS_KEY, JSON.stringify(list));
  return list;
}
