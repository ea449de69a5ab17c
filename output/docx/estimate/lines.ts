// Breaking a paragraph into lines as Word does for left-to-right text without
// hyphenation: greedy, at spaces and after hyphens, tabs to their stops, each
// line as tall as its tallest font (or picture) times the line spacing.
import type { Para, Piece } from "./docModel";
import type { FontSpec, TextMeasurer } from "./measure";

export interface Line {
  /** Twips. */
  height: number;
  /**
   * What the line needs at the foot of a page, in twips: LibreOffice sets the extra space of a
   * multiple line spacing below the text and lets it hang past the bottom margin.
   */
  fit: number;
  notes: string[];
  bookmarks: string[];
  guesses: string[];
  pageBreakAfter: boolean;
}

export interface LineContext {
  measure: TextMeasurer;
  /** Page numbers of the previous pass, for the contents' numbers. */
  pageOf(name: string): string;
}

export const UNKNOWN_FONT = "a font not in the width tables";

interface Item {
  kind: "word" | "space" | "tab" | "break" | "mark";
  width: number;
  /** Single line height and descent of the item's font, or a picture's height. */
  height: number;
  descent: number;
  picture?: boolean;
  /** A word that follows the previous word with no space between: no line break before it. */
  glued?: boolean;
  /** A word ending in a hyphen, after which the line may break. */
  hyphen?: boolean;
  pageBreak?: boolean;
  note?: string;
  bookmark?: string;
  guess?: string;
}

const DEFAULT_TAB = 36;

function items(para: Para, ctx: LineContext): Item[] {
  const out: Item[] = [];
  const unknown = { count: 0 };
  const metrics = (font: FontSpec) => {
    if (!ctx.measure.hasFont(font.name)) out.push({ kind: "mark", width: 0, height: 0, descent: 0, guess: UNKNOWN_FONT });
    return ctx.measure.lineMetrics(font);
  };
  const text = (value: string, font: FontSpec, nonBreaking = false) => {
    const m = metrics(font);
    const push = (kind: "word" | "space", from: number, to: number) => {
      const word = value.slice(from, to);
      out.push({ kind, width: ctx.measure.width(word, font, unknown), height: m.height, descent: m.descent, hyphen: !nonBreaking && word.endsWith("-") });
    };
    // Words, runs of spaces, and breaks after a hyphen inside a word.
    let start = 0;
    for (let i = 0; i < value.length; i++) {
      const ch = value.charCodeAt(i);
      if (ch === 32) {
        if (i > start) push("word", start, i);
        let end = i;
        while (end < value.length && value.charCodeAt(end) === 32) end++;
        push("space", i, end);
        start = end;
        i = end - 1;
      } else if (ch === 45 && i + 1 < value.length && value.charCodeAt(i + 1) !== 32) {
        push("word", start, i + 1);
        start = i + 1;
      }
    }
    if (start < value.length) push("word", start, value.length);
  };
  for (const piece of para.pieces as Piece[]) {
    switch (piece.kind) {
      case "text":
        text(piece.text, piece.font, piece.nonBreaking);
        break;
      case "pageOf":
        text(ctx.pageOf(piece.name), piece.font);
        break;
      case "note":
        out.push({ kind: "word", width: ctx.measure.width(piece.label, piece.font), height: 0, descent: 0, note: piece.id });
        break;
      case "tab":
        out.push({ kind: "tab", width: 0, height: 0, descent: 0 });
        break;
      case "break":
        out.push({ kind: "break", width: 0, height: 0, descent: 0, pageBreak: piece.page });
        break;
      case "image":
        out.push({ kind: "word", width: piece.width, height: piece.height, descent: 0, picture: true });
        break;
      case "bookmark":
        out.push({ kind: "mark", width: 0, height: 0, descent: 0, bookmark: piece.name });
        break;
      case "guess":
        out.push({ kind: "mark", width: 0, height: 0, descent: 0, guess: piece.reason });
        break;
    }
  }
  // Runs split words by formatting (an italic title before its comma, a note call after its word):
  // the line breaks only where there is a space or a hyphen, not where the run changes.
  let previous: Item | undefined;
  for (const item of out) {
    if (item.kind === "mark") continue;
    if (item.kind === "word" && !item.picture && previous?.kind === "word" && !previous.picture && !previous.hyphen) item.glued = true;
    previous = item;
  }
  if (unknown.count > 0) out.push({ kind: "mark", width: 0, height: 0, descent: 0, guess: "a character whose width in its font isn't known" });
  return out;
}

/** Width of the word at `from` and the words glued to it. */
function clusterWidth(list: Item[], from: number): number {
  let w = list[from]!.width;
  for (let i = from + 1; i < list.length && (list[i]!.kind === "mark" || list[i]!.glued); i++) w += list[i]!.width;
  return w;
}

/** Width of the words from `from` to the next tab or break, spaces between them included. */
function segmentWidth(list: Item[], from: number): number {
  let w = 0;
  for (let i = from; i < list.length && list[i]!.kind !== "tab" && list[i]!.kind !== "break"; i++) w += list[i]!.width;
  return w;
}

export function breakLines(para: Para, textWidth: number, ctx: LineContext): Line[] {
  const { props } = para;
  const list = items(para, ctx);
  const mark = ctx.measure.lineMetrics(para.markFont);
  const lines: Line[] = [];
  const left = props.left / 20;
  const right = props.right / 20;
  const firstIndent = (props.left - props.hanging + props.firstLine) / 20;
  let line: Line = { height: 0, fit: 0, notes: [], bookmarks: [], guesses: [], pageBreakAfter: false };
  let single = 0;
  let descent = 0;
  let picture = 0;
  let start = firstIndent;
  let x = start;
  let pendingSpace = 0;
  let hasContent = false;
  const multiple = props.lineRule === "auto" ? props.line / 240 : 1;
  const finish = (pageBreak = false) => {
    if (single === 0 && picture === 0) {
      single = mark.height;
      descent = mark.descent;
    }
    // A multiple spacing scales the whole line, a picture's height included.
    // LibreOffice's lines come out a little taller than the font's metrics give (219 twips for
    // Times New Roman at 9.5 pt, where they give 218.5): rounding up to the twip matches it at
    // the usual sizes of Times New Roman and Arial, and is within a twip elsewhere.
    const natural = Math.ceil(Math.max(single, picture + descent) * 20 - 0.001) / 20;
    let height = natural * multiple;
    if (props.lineRule === "exact") height = props.line / 20;
    else if (props.lineRule === "atLeast") height = Math.max(props.line / 20, single, picture + descent);
    line.height = Math.round(height * 20);
    line.fit = multiple > 1 && props.lineRule === "auto" ? Math.round(natural * 20) : line.height;
    if (single === mark.height && !hasContent && !ctx.measure.hasFont(para.markFont.name)) line.guesses.push(UNKNOWN_FONT);
    line.pageBreakAfter = pageBreak;
    lines.push(line);
    line = { height: 0, fit: 0, notes: [], bookmarks: [], guesses: [], pageBreakAfter: false };
    single = descent = picture = 0;
    start = left;
    x = start;
    pendingSpace = 0;
    hasContent = false;
  };
  const limit = textWidth / 20 - right;
  for (let i = 0; i < list.length; i++) {
    const item = list[i]!;
    switch (item.kind) {
      case "space":
        pendingSpace += item.width;
        single = Math.max(single, item.height);
        descent = Math.max(descent, item.descent);
        continue;
      case "mark":
        if (item.bookmark) line.bookmarks.push(item.bookmark);
        if (item.guess) line.guesses.push(item.guess);
        continue;
      case "break":
        finish(item.pageBreak);
        continue;
      case "tab": {
        const at = x + pendingSpace;
        const stop = props.tabs.map((t) => ({ pos: t.pos / 20, type: t.type })).find((t) => t.pos > at + 0.01);
        if (stop && stop.type !== "left" && stop.type !== "num") {
          const seg = segmentWidth(list, i + 1);
          x = stop.type === "center" ? Math.max(at, stop.pos - seg / 2) : Math.max(at, stop.pos - seg);
        } else x = stop ? stop.pos : (Math.floor(at / DEFAULT_TAB) + 1) * DEFAULT_TAB;
        pendingSpace = 0;
        hasContent = true;
        continue;
      }
      case "word":
        if (!item.glued && hasContent && x + pendingSpace + clusterWidth(list, i) > limit + 0.01) finish();
        x += pendingSpace + item.width;
        pendingSpace = 0;
        hasContent = true;
        if (item.picture) picture = Math.max(picture, item.height);
        else if (item.height > 0) {
          single = Math.max(single, item.height);
          descent = Math.max(descent, item.descent);
        }
        if (item.note) line.notes.push(item.note);
        continue;
    }
  }
  // After a page break Word carries the paragraph mark to the next page, where it takes a line.
  const endsWithPageBreak = list.at(-1)?.kind === "break" && list.at(-1)?.pageBreak === true;
  if (hasContent || lines.length === 0 || line.bookmarks.length > 0 || single > 0 || endsWithPageBreak) finish();
  return lines;
}
