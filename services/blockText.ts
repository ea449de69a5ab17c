// A text block as plain text, with the document position of every character, so
// ranges found in the text can be mapped back — and so that no automatic
// replacement ever reaches a citation, a note or another inline object.
import type { Node as PMNode } from "@tiptap/pm/model";

export interface BlockText {
  text: string;
  /** One document position per character; -1 for the stand-ins of inline objects and line breaks. */
  map: number[];
  /** The first position inside the block. */
  from: number;
  /** The last position inside the block. */
  to: number;
}

export const SENTENCE_END = /[.!?…。！？]/;

/** `blockPos` is the position just before the block. */
export function blockText(block: PMNode, blockPos: number): BlockText {
  const start = blockPos + 1;
  let text = "";
  const map: number[] = [];
  block.forEach((child, offset) => {
    if (child.isText) {
      const piece = child.text ?? "";
      for (let i = 0; i < piece.length; i++) map.push(start + offset + i);
      text += piece;
    } else {
      text += child.type.name === "hardBreak" ? "\n" : " ";
      map.push(-1);
    }
  });
  return { text, map, from: start, to: start + block.content.size };
}

/** The document range of the characters [start, end), or null when one of them is no text of the document. */
export function docRange(block: BlockText, start: number, end: number): { from: number; to: number } | null {
  if (start < 0 || end > block.text.length || end <= start) return null;
  for (let i = start; i < end; i++) if (block.map[i] === -1) return null;
  return { from: block.map[start]!, to: block.map[end - 1]! + 1 };
}

/** The character index of a document position inside the block: the first character at or after it. */
export function offsetOf(block: BlockText, pos: number): number {
  const index = block.map.findIndex((p) => p >= pos);
  return index < 0 ? block.text.length : index;
}

export interface TextSpan {
  start: number;
  end: number;
  text: string;
}

function trimmed(text: string, start: number, end: number): TextSpan {
  while (start < end && /\s/.test(text[start]!)) start++;
  while (end > start && /\s/.test(text[end - 1]!)) end--;
  return { start, end, text: text.slice(start, end) };
}

/** The sentence around a caret offset: back to the previous sentence end, on past the next run of them. */
export function sentenceAt(text: string, offset: number): TextSpan {
  let start = Math.min(Math.max(offset, 0), text.length);
  while (start > 0 && !SENTENCE_END.test(text[start - 1]!)) start--;
  let end = Math.min(Math.max(offset, 0), text.length);
  while (end < text.length && !SENTENCE_END.test(text[end]!)) end++;
  while (end < text.length && SENTENCE_END.test(text[end]!)) end++;
  return trimmed(text, start, end);
}

/** The sentence that holds the character at `index` (its closing marks included). */
export function sentenceHolding(text: string, index: number): TextSpan {
  let i = index;
  // Inside a run of closing marks ("?!"), the sentence is the one the run closes.
  while (i > 0 && SENTENCE_END.test(text[i]!) && SENTENCE_END.test(text[i - 1]!)) i--;
  if (SENTENCE_END.test(text[i] ?? "")) {
    let start = i;
    while (start > 0 && !SENTENCE_END.test(text[start - 1]!)) start--;
    let end = i;
    while (end < text.length && SENTENCE_END.test(text[end]!)) end++;
    return trimmed(text, start, end);
  }
  return sentenceAt(text, i);
}

const WORD_CHAR = /[\p{L}\p{N}'’-]/u;
const SEGMENTED_SCRIPT = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Thai}\p{Script=Lao}\p{Script=Khmer}\p{Script=Myanmar}]/u;

/** The word at a caret offset, or null. */
export function wordAt(text: string, offset: number, lang: string): TextSpan | null {
  if (text.length === 0) return null;
  const at = offset >= text.length ? text.length - 1 : offset;
  let start = at;
  let end = at;
  if (!WORD_CHAR.test(text[at]!)) {
    // The caret just after a word still names it.
    if (at > 0 && WORD_CHAR.test(text[at - 1]!)) start = end = at - 1;
    else return null;
  }
  while (start > 0 && WORD_CHAR.test(text[start - 1]!)) start--;
  while (end < text.length && WORD_CHAR.test(text[end]!)) end++;
  const run = text.slice(start, end);
  if (SEGMENTED_SCRIPT.test(run) && typeof Intl.Segmenter === "function") {
    const inRun = Math.min(at, end - 1) - start;
    for (const segment of new Intl.Segmenter(lang, { granularity: "word" }).segment(run)) {
      if (inRun >= segment.index && inRun < segment.index + segment.segment.length) {
        if (!segment.isWordLike) return null;
        return { start: start + segment.index, end: start + segment.index + segment.segment.length, text: segment.segment };
      }
    }
    return null;
  }
  while (start < end && /['’-]/.test(text[start]!)) start++;
  while (end > start && /['’-]/.test(text[end - 1]!)) end--;
  return start < end ? { start, end, text: text.slice(start, end) } : null;
}

export function countWords(text: string): number {
  return text.split(/\s+/).filter(Boolean).length;
}
