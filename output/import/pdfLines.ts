// A PDF page's text items gathered into lines. A PDF stores positioned runs of
// glyphs, not words: lines come from the runs' heights, spaces from the gaps
// between them.

export interface PdfTextItem {
  str: string;
  /** The text matrix: [3] is the font size, [4] and [5] the position. */
  transform: readonly number[];
  width: number;
}

export interface PdfPageText {
  /** 1-based. */
  page: number;
  width: number;
  height: number;
  items: readonly PdfTextItem[];
}

export interface PdfLine {
  text: string;
  /** From the top of the page, in points. */
  y: number;
  /** The first item's horizontal position. */
  x: number;
  size: number;
  page: number;
  /** Ends with a letter and a hyphen: a word may go on in the next line. */
  hyphen: boolean;
}

interface Piece {
  x: number;
  str: string;
  width: number;
  /** A raised note number folded into the line it belongs to. */
  raised?: boolean;
}

export function median(values: readonly number[], fallback: number): number {
  if (values.length === 0) return fallback;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
}

/** Letters set apart for emphasis ("C A P I T O L O") come as one item each. */
function isSpacedOut(pieces: readonly Piece[]): boolean {
  if (pieces.length < 5) return false;
  const single = pieces.filter((p) => p.str.trim().length <= 1).length;
  return single > 0.6 * pieces.length;
}

function lineText(pieces: readonly Piece[], size: number): string {
  const spaced = isSpacedOut(pieces);
  let threshold = 0.2 * size;
  if (spaced) {
    const gaps: number[] = [];
    for (let i = 1; i < pieces.length; i++) {
      const gap = pieces[i]!.x - (pieces[i - 1]!.x + pieces[i - 1]!.width);
      if (gap > 0) gaps.push(gap);
    }
    if (gaps.length > 0) threshold = Math.max(threshold, 1.8 * median(gaps, 0));
  }
  let text = "";
  let previous: Piece | null = null;
  for (const piece of pieces) {
    if (spaced && piece.str.trim() === "") continue;
    // A note's call inside the text goes (its note does not come along); the number opening a note stays.
    if (piece.raised && text !== "") continue;
    const gap = previous ? piece.x - (previous.x + previous.width) : 0;
    if (text !== "" && gap > threshold && !/\s$/.test(text) && !/^\s/.test(piece.str)) text += " ";
    text += piece.str;
    previous = piece;
  }
  return text.replace(/\s+/g, " ").trim();
}

export function pageLines(page: PdfPageText): PdfLine[] {
  const rows = new Map<number, { pieces: Piece[]; size: number }>();
  for (const item of page.items) {
    if (item.str === "") continue;
    const size = Math.abs(item.transform[3] ?? 0) || 10;
    const fromTop = page.height - (item.transform[5] ?? 0);
    const key = Math.round(fromTop / 2) * 2;
    let row = rows.get(key);
    if (!row) rows.set(key, (row = { pieces: [], size }));
    row.pieces.push({ x: item.transform[4] ?? 0, str: item.str, width: item.width || 0 });
    row.size = Math.max(row.size, size);
  }
  foldRaisedNumbers(rows);
  const lines: PdfLine[] = [];
  for (const [y, row] of [...rows].sort((a, b) => a[0] - b[0])) {
    const pieces = row.pieces.sort((a, b) => a.x - b.x);
    const text = lineText(pieces, row.size);
    if (text === "") continue;
    lines.push({ text, y, x: pieces[0]!.x, size: row.size, page: page.page, hyphen: /\p{L}-$/u.test(text) });
  }
  return lines;
}

const NOTE_MARK = /^[\p{N}*†‡§]{1,4}$/u;

/**
 * Note numbers are set smaller and raised, so they land on a row of their own
 * just above their line: a row holding nothing else is folded into the line
 * below it, where the text decides what it is.
 */
function foldRaisedNumbers(rows: Map<number, { pieces: Piece[]; size: number }>): void {
  const keys = [...rows.keys()].sort((a, b) => a - b);
  for (let i = 0; i < keys.length - 1; i++) {
    const row = rows.get(keys[i]!)!;
    const host = rows.get(keys[i + 1]!)!;
    const text = row.pieces.map((p) => p.str).join("").trim();
    if (!NOTE_MARK.test(text) || row.size > 0.85 * host.size || keys[i + 1]! - keys[i]! > 0.8 * host.size) continue;
    for (const piece of row.pieces) host.pieces.push({ ...piece, raised: true });
    rows.delete(keys[i]!);
  }
}
