// The one word count of the system: statistics, page estimates, goals and exports
// must all agree on it, so nothing else counts words its own way.
import type { EditorNode } from "./thesisTypes";

// Containers whose children are separate blocks: their texts must not run together.
const LINE_JOINED = new Set(["doc", "blockquote", "listItem", "bulletList", "orderedList"]);

export function plainText(node: EditorNode): string {
  const parts: string[] = [];
  write(node, parts);
  return parts.join("");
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
// as long as the object lives; typing then recounts only the chapter it changed.
const contentCounts = new WeakMap<object, number>();

export function contentWords(doc: EditorNode): number {
  let n = contentCounts.get(doc);
  if (n === undefined) {
    n = countWords(plainText(doc));
    contentCounts.set(doc, n);
  }
  return n;
}
