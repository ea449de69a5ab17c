// The one word count of the system: statistics, page estimates, goals and exports
// must all agree on it, so nothing else counts words its own way.
import { isObject } from "../base/guards";
import type { EditorNode } from "./thesisTypes";

// Containers whose children are separate blocks: their texts must not run together.
const LINE_JOINED = new Set(["doc", "blockquote", "listItem", "bulletList", "orderedList"]);

// A chapter's text is asked for after each hand-over of a long chapter; its blocks
// are immutable and mostly shared with the previous version, so each block's
// text is kept with it and a document's text is its blocks' joined.
const blockTexts = new WeakMap<object, string>();

function textOf(node: EditorNode): string {
  const parts: string[] = [];
  write(node, parts);
  return parts.join("");
}

export function plainText(node: EditorNode): string {
  if (node.type !== "doc" || !Array.isArray(node.content)) return textOf(node);
  const texts: string[] = [];
  for (const block of node.content) {
    if (typeof block !== "object" || block === null) continue;
    let text = blockTexts.get(block);
    if (text === undefined) blockTexts.set(block, (text = textOf(block)));
    texts.push(text);
  }
  return texts.join("\n");
}

function write(node: EditorNode, parts: string[]): void {
  switch (node.type) {
    case "text":
      if (typeof node.text === "string") parts.push(node.text);
      return;
    case "hardBreak":
      parts.push("\n");
      return;
    // Atoms stand between words: without the space, "parola[1]seguente" would count as one.
    case "xref":
    case "cite":
    case "footnote":
      parts.push(" ");
      return;
    case "figure": {
      const caption = node.attrs?.caption;
      if (typeof caption === "string") parts.push(caption);
      return;
    }
  }
  const children = node.content;
  if (!Array.isArray(children)) return;
  const separator = LINE_JOINED.has(node.type) ? "\n" : "";
  let first = true;
  for (const child of children) {
    if (typeof child !== "object" || child === null) continue;
    if (!first && separator) parts.push(separator);
    first = false;
    write(child, parts);
  }
}

// A word starts with a letter or digit and runs on through letters, digits,
// apostrophes and hyphens ("l’uomo", "e-mail"). Combining marks continue a word:
// without them every vowel sign of Hindi or decomposed accent of Italian would
// split one word into several. Chinese and Japanese characters (Han, Hiragana,
// Katakana) are written without spaces: each is a word of its own.
//
// The count runs on every editor flush over whole chapters, so it is a scan over
// classified characters rather than a Unicode regular expression, which is
// several times slower; the tests hold it to the regular-expression definition.
const OTHER = 1;
const START = 2; // letter or digit: starts or continues a word
const JOINER = 3; // mark, apostrophe or hyphen: only continues one
const CJK = 4;

const CJK_CHAR = /^[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]$/u;
const START_CHAR = /^[\p{L}\p{N}]$/u;
const JOINER_CHAR = /^[\p{M}'’-]$/u;

function classify(char: string): number {
  if (CJK_CHAR.test(char)) return CJK;
  if (START_CHAR.test(char)) return START;
  return JOINER_CHAR.test(char) ? JOINER : OTHER;
}

// Classes of the Basic Multilingual Plane, filled as characters are first met.
const bmp = new Uint8Array(0x10000);
const astral = new Map<number, number>();

function classOf(code: number): number {
  if (code < 0x10000) {
    let c = bmp[code]!;
    if (c === 0) bmp[code] = c = classify(String.fromCharCode(code));
    return c;
  }
  let c = astral.get(code);
  if (c === undefined) astral.set(code, (c = classify(String.fromCodePoint(code))));
  return c;
}

export function countWords(text: string): number {
  let words = 0;
  let inWord = false;
  for (let i = 0; i < text.length; i++) {
    let code = text.charCodeAt(i);
    if (code >= 0xd800 && code < 0xdc00 && i + 1 < text.length) {
      const low = text.charCodeAt(i + 1);
      if (low >= 0xdc00 && low < 0xe000) {
        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        i++;
      }
    }
    const c = classOf(code);
    if (c === CJK) {
      words++;
      inWord = false;
    } else if (c === START) {
      if (!inWord) words++;
      inWord = true;
    } else if (c !== JOINER) {
      inWord = false;
    }
  }
  return words;
}

// Content documents are immutable values, so a count taken once stays right for
// as long as the object lives. The editor hands over documents that share their
// untouched blocks with the previous one, and the line between two blocks always
// ends a word, so a document's count is the sum of its blocks' and typing
// recounts only the blocks it changed.
const contentCounts = new WeakMap<object, number>();

function cachedWords(node: EditorNode, count: (node: EditorNode) => number): number {
  let n = contentCounts.get(node);
  if (n === undefined) {
    n = count(node);
    contentCounts.set(node, n);
  }
  return n;
}

const countNode = (node: EditorNode) => countWords(plainText(node));

function countBlocks(doc: EditorNode): number {
  let n = 0;
  for (const block of doc.content!) if (isObject(block)) n += cachedWords(block, countNode);
  return n;
}

export function contentWords(doc: EditorNode): number {
  return cachedWords(doc, doc.type === "doc" && Array.isArray(doc.content) ? countBlocks : countNode);
}
