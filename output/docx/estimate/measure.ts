// Text widths and line heights from the built-in width tables. Word lays text
// out with the advance widths of the font, without kerning or ligatures unless
// a run asks for them, which the export's documents never do.
import { CHARS, WIDTH_TABLES, type WidthTable } from "./widthTables";

export interface FontSpec {
  name: string;
  /** Points. */
  size: number;
  bold: boolean;
  italic: boolean;
  /** Extra space after each character, in points. */
  spacing?: number;
  /** Horizontal scale in percent. */
  scale?: number;
}

export interface LineMetrics {
  /** Single line height in points. */
  height: number;
  descent: number;
}

export interface TextMeasurer {
  /** Whether the measurer knows the font at all. */
  hasFont(name: string): boolean;
  /** Width in points; characters the font lacks are counted by `unknown`. */
  width(text: string, font: FontSpec, unknown?: { count: number }): number;
  lineMetrics(font: FontSpec): LineMetrics;
}

interface Face {
  upm: number;
  widths: Map<number, number>;
  average: number;
}

const faces = new Map<string, Face>();
const codes = Array.from(CHARS, (ch) => ch.codePointAt(0)!);

function face(table: WidthTable, key: keyof WidthTable["faces"], cacheKey: string): Face {
  let found = faces.get(cacheKey);
  if (found) return found;
  const widths = new Map<number, number>();
  const list = table.faces[key].split(",");
  let sum = 0;
  let n = 0;
  list.forEach((value, i) => {
    if (value === "") return;
    const w = parseInt(value, 36);
    widths.set(codes[i]!, w);
    if (codes[i]! >= 0x61 && codes[i]! <= 0x7a) {
      sum += w;
      n++;
    }
  });
  found = { upm: table.upm, widths, average: n > 0 ? sum / n : table.upm / 2 };
  faces.set(cacheKey, found);
  return found;
}

// The free fonts the tables were made from answer to their own names too.
const TWINS: Readonly<Record<string, string>> = {
  "Liberation Serif": "Times New Roman",
  "Liberation Sans": "Arial",
  "Liberation Mono": "Courier New",
  Carlito: "Calibri",
  Caladea: "Cambria",
};

/** The built-in table of a font, or null. */
export function widthTable(name: string): WidthTable | null {
  const table = Object.hasOwn(TWINS, name) ? TWINS[name]! : name;
  return Object.hasOwn(WIDTH_TABLES, table) ? WIDTH_TABLES[table]! : null;
}

/** The width tables, falling back to `fallback` for fonts they don't have. */
export function tableMeasurer(fallback = "Times New Roman"): TextMeasurer {
  const tableFor = (name: string) => widthTable(name) ?? WIDTH_TABLES[fallback]!;
  // A thesis repeats its words: each is measured once per font.
  const known = new Map<string, Map<string, number>>();
  const byFont = new WeakMap<FontSpec, Map<string, number>>();
  return {
    hasFont: (name) => widthTable(name) !== null,
    width(text, font, unknown) {
      let words = byFont.get(font);
      if (!words) {
        const fontKey = `${font.name}|${font.bold}|${font.italic}|${font.size}|${font.spacing ?? 0}|${font.scale ?? 100}`;
        words = known.get(fontKey);
        if (!words) known.set(fontKey, (words = new Map()));
        byFont.set(font, words);
      }
      const cached = words.get(text);
      if (cached !== undefined) return cached;
      const table = tableFor(font.name);
      const key = font.bold ? (font.italic ? "bi" : "b") : font.italic ? "i" : "r";
      const f = face(table, key, `${widthTable(font.name) ? font.name : fallback}/${key}`);
      let units = 0;
      let chars = 0;
      let missing = 0;
      for (const ch of text) {
        chars++;
        const w = f.widths.get(ch.codePointAt(0)!);
        if (w !== undefined) units += w;
        else {
          // Wide scripts take a full em; anything else a typical letter.
          units += ch.codePointAt(0)! >= 0x2e80 ? f.upm : f.average;
          missing++;
        }
      }
      const width = (((units * font.size) / f.upm + chars * (font.spacing ?? 0)) * (font.scale ?? 100)) / 100;
      if (missing === 0) words.set(text, width);
      else if (unknown) unknown.count += missing;
      return width;
    },
    lineMetrics(font) {
      const table = tableFor(font.name);
      return {
        height: ((table.ascent + table.descent + table.gap) * font.size) / table.upm,
        descent: (table.descent * font.size) / table.upm,
      };
    },
  };
}
