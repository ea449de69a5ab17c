// The colours of the sheet the student writes on. The editor page and the
// previews always show the chosen sheet; exports carry it only on request, with
// the same colours, so what the student saw is what prints.
import type { ThesisLayout } from "../core/thesisTypes";

export interface PaperTheme {
  bg: string;
  text: string;
  muted: string;
  link: string;
  line: string;
  /** Light text on a dark sheet. */
  dark: boolean;
}

type Rgb = readonly [number, number, number];

const WHITE: Rgb = [255, 255, 255];
const DEFAULT_TEMPERATURE = 5000;

const clampChannel = (v: number) => Math.min(255, Math.max(0, Math.round(v)));

/** Blackbody colour of a temperature in kelvin, by Tanner Helland's published approximation. */
export function blackbody(kelvin: number): Rgb {
  const t = kelvin / 100;
  const red = t <= 66 ? 255 : 329.698727446 * (t - 60) ** -0.1332047592;
  const green = t <= 66 ? 99.4708025861 * Math.log(t) - 161.1195681661 : 288.1221695283 * (t - 60) ** -0.0755148492;
  const blue = t > 66 ? 255 : t <= 19 ? 0 : 138.5177312231 * Math.log(t - 10) - 305.0447927307;
  return [clampChannel(red), clampChannel(green), clampChannel(blue)];
}

/** A raw blackbody colour is far too saturated for paper: it is lifted towards white. */
function lighten(rgb: Rgb): Rgb {
  return rgb.map((c) => clampChannel(173.4 + 0.32 * c)) as unknown as Rgb;
}

const HEX = /^#?([0-9a-f]{3}|[0-9a-f]{6})$/i;

function parseHex(text: unknown): Rgb | null {
  const m = typeof text === "string" ? HEX.exec(text.trim()) : null;
  if (!m) return null;
  let digits = m[1]!;
  if (digits.length === 3) digits = digits.replace(/./g, (d) => d + d);
  return [0, 2, 4].map((i) => parseInt(digits.slice(i, i + 2), 16)) as unknown as Rgb;
}

export function toHex(rgb: Rgb): string {
  return "#" + rgb.map((c) => clampChannel(c).toString(16).padStart(2, "0")).join("").toUpperCase();
}

/** WCAG relative luminance of an sRGB colour. */
export function relativeLuminance(rgb: Rgb): number {
  const [r, g, b] = rgb.map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  }) as unknown as Rgb;
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

const mix = (from: Rgb, to: Rgb, share: number): Rgb =>
  from.map((c, i) => clampChannel(c + (to[i]! - c) * share)) as unknown as Rgb;

/** The sheet's background as the layout chooses it, whether or not exports carry it. */
export function sheetBackground(layout: Pick<ThesisLayout, "paperMode" | "paperTemperature" | "paperColor">): Rgb {
  switch (layout.paperMode) {
    case "temperature": {
      const k = Number.isFinite(layout.paperTemperature) ? layout.paperTemperature : DEFAULT_TEMPERATURE;
      return lighten(blackbody(k));
    }
    case "color":
      return parseHex(layout.paperColor) ?? WHITE;
    default:
      return WHITE;
  }
}

/** Text, links and rules that stay readable on a sheet of this colour. */
export function themeFor(background: Rgb): PaperTheme {
  const dark = relativeLuminance(background) < 0.25;
  const text: Rgb = dark ? [0xec, 0xe9, 0xe1] : [0x11, 0x11, 0x11];
  return {
    bg: toHex(background),
    text: toHex(text),
    muted: toHex(mix(background, text, 0.58)),
    line: toHex(mix(background, text, 0.3)),
    link: dark ? "#9CC3F0" : "#1F4E79",
    dark,
  };
}

export function paperTheme(layout: Pick<ThesisLayout, "paperMode" | "paperTemperature" | "paperColor">): PaperTheme {
  return themeFor(sheetBackground(layout));
}
