// The chapter list shows each chapter's size before any print preview exists,
// so pages are estimated from words, figures and attached PDF pages.
import { countWords, plainText } from "../core/textCount";
import type { Chapter, EditorNode } from "../core/thesisTypes";

export interface ChapterEstimate {
  words: number;
  chars: number;
  pages: number;
  figures: number;
}

const BASE_WORDS = 330; // a page at 12 pt with 1.5 line spacing

/** Words on a page of this body size and line spacing; never below 120, so huge type still gives an estimate. */
export function wordsPerPage(fontSize: number, lineHeight: number): number {
  const size = fontSize > 0 && Number.isFinite(fontSize) ? fontSize : 12;
  const spacing = lineHeight > 0 && Number.isFinite(lineHeight) ? lineHeight : 1.5;
  return Math.max(120, Math.round(BASE_WORDS * (12 / size) ** 2 * (1.5 / spacing)));
}

interface ContentSize {
  words: number;
  chars: number;
  figures: number;
  pdfPages: number;
}

// The chapter list asks for every chapter on each change; content documents are
// immutable, so typing measures again only the chapter it changed.
const sizes = new WeakMap<object, ContentSize>();

function contentSize(content: EditorNode): ContentSize {
  const cached = sizes.get(content);
  if (cached) return cached;
  const text = plainText(content);
  let figures = 0;
  let pdfPages = 0;
  const stack: EditorNode[] = [content];
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (typeof node !== "object" || node === null) continue;
    if (node.type === "figure") figures++;
    else if (node.type === "pdfPage") pdfPages++;
    // One by one: a node of a few hundred thousand children, spread into push, overflows the stack.
    else if (Array.isArray(node.content)) for (const child of node.content) stack.push(child);
  }
  const size = { words: countWords(text), chars: text.length, figures, pdfPages };
  sizes.set(content, size);
  return size;
}

export function estimateChapter(chapter: Pick<Chapter, "title" | "content">, perPage: number): ChapterEstimate {
  const size = typeof chapter.content === "object" && chapter.content !== null ? contentSize(chapter.content) : null;
  const words = (size?.words ?? 0) + countWords(chapter.title ?? "");
  const figures = size?.figures ?? 0;
  // A figure fills a third of a page. Summed as one fraction so that 220 words and
  // one figure make exactly one page rather than one and a rounding error.
  const text = Math.ceil((3 * words + figures * perPage) / (3 * perPage));
  return { words, chars: size?.chars ?? 0, figures, pages: Math.max(1, text + (size?.pdfPages ?? 0)) };
}
