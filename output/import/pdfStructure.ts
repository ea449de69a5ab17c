// The lines of a run of PDF pages as paragraphs and headings: running heads and
// page numbers go, paragraphs are found from spacing, indents and punctuation,
// words broken at line ends are joined, and larger short lines become headings.
import { median, pageLines, type PdfLine, type PdfPageText } from "./pdfLines";

export interface PdfBlock {
  kind: "heading" | "paragraph";
  /** Headings only. */
  level?: 2 | 3;
  text: string;
}

export interface StructuredText {
  blocks: PdfBlock[];
  /** Characters of every line kept. */
  chars: number;
}

const normalised = (text: string) => text.replace(/\d+/g, "#").toLowerCase();

/** Lines repeated at the top or bottom of most pages: running heads and feet. */
function withoutRunningLines(pages: readonly PdfPageText[], lines: readonly PdfLine[][]): PdfLine[][] {
  const inBand = (line: PdfLine, height: number) => line.y < 0.1 * height || line.y > 0.9 * height;
  if (pages.length < 3) return lines.map((l) => [...l]);
  const seenOn = new Map<string, number>();
  pages.forEach((page, i) => {
    const texts = new Set(lines[i]!.filter((l) => inBand(l, page.height)).map((l) => normalised(l.text)));
    for (const text of texts) seenOn.set(text, (seenOn.get(text) ?? 0) + 1);
  });
  const enough = Math.max(2, pages.length / 2);
  return pages.map((page, i) =>
    lines[i]!.filter((l) => !(inBand(l, page.height) && (seenOn.get(normalised(l.text)) ?? 0) >= enough)),
  );
}

const PAGE_NUMBER = /^(?:\d{1,4}|[ivxlcdm]{1,6}|-\s*\d+\s*-|\d+\s*\/\s*\d+)$/i;

function isPageNumber(line: PdfLine, height: number): boolean {
  return (line.y < 0.12 * height || line.y > 0.88 * height) && PAGE_NUMBER.test(line.text);
}

const CLOSES = /[.!?:»"”]$/;
const CLOSES_SHORT = /[.!?:»"”)]$/;
const OPENS = /^[\p{Lu}\d«"“]/u;
// Chinese and Japanese run on without spaces, across line ends too.
const CJK = "\\p{Script=Han}\\p{Script=Hiragana}\\p{Script=Katakana}\\u3000-\\u303f\\uff00-\\uffef";
const CJK_END = new RegExp(`[${CJK}]$`, "u");
const CJK_START = new RegExp(`^[${CJK}]`, "u");

interface Building {
  size: number;
  text: string;
}

function asBlock(block: Building, body: number): PdfBlock {
  const text = block.text;
  if (block.size >= 1.18 * body && text.length < 160 && !/[.;:,]$/.test(text)) {
    return { kind: "heading", level: block.size >= 1.45 * body ? 2 : 3, text };
  }
  return { kind: "paragraph", text };
}

export function structurePages(pages: readonly PdfPageText[]): StructuredText {
  const perPage = withoutRunningLines(pages, pages.map(pageLines));
  const lines = perPage.flatMap((list, i) => list.filter((l) => !isPageNumber(l, pages[i]!.height)));

  const body = median(lines.map((l) => l.size), 10);
  const pitches: number[] = [];
  for (let i = 1; i < lines.length; i++) {
    const step = lines[i]!.y - lines[i - 1]!.y;
    if (lines[i]!.page === lines[i - 1]!.page && step > 0) pitches.push(step);
  }
  const pitch = median(pitches, 1.3 * body);
  const left = median(lines.map((l) => l.x), 0);

  const blocks: PdfBlock[] = [];
  let current: Building | null = null;
  let previous: PdfLine | null = null;
  let chars = 0;
  for (const line of lines) {
    chars += line.text.length;
    const samePage = previous !== null && previous.page === line.page;
    const starts =
      previous === null ||
      Math.abs(line.size - previous.size) > 0.15 * body ||
      (samePage && line.y - previous.y > 1.45 * pitch) ||
      (line.x - left > 1.2 * body && CLOSES.test(previous.text)) ||
      (samePage && previous.text.length < 45 && CLOSES_SHORT.test(previous.text)) ||
      (!samePage && CLOSES.test(previous.text) && OPENS.test(line.text));
    if (starts || !current) {
      if (current) blocks.push(asBlock(current, body));
      current = { size: line.size, text: line.text };
    } else if (previous!.hyphen && /^\p{Ll}/u.test(line.text)) {
      current.text = current.text.slice(0, -1) + line.text;
    } else {
      current.text += (CJK_END.test(current.text) && CJK_START.test(line.text) ? "" : " ") + line.text;
    }
    previous = line;
  }
  if (current) blocks.push(asBlock(current, body));
  return { blocks, chars };
}
