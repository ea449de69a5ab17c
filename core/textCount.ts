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
// split one word into several.
const WORD = /[\p{L}\p{N}][\p{L}\p{M}\p{N}'’-]*/gu;
const CJK_TEST = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u;
const CJK = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/gu;

function countMatches(text: string, pattern: RegExp): number {
  pattern.lastIndex = 0;
  let n = 0;
  while (pattern.exec(text) !== null) n++;
  return n;
}

/** Chinese and Japanese are written without spaces: each of their characters counts as a word. */
export function countWords(text: string): number {
  if (!CJK_TEST.test(text)) return countMatches(text, WORD);
  let cjk = 0;
  const rest = text.replace(CJK, () => {
    cjk++;
    return " ";
  });
  return cjk + countMatches(rest, WORD);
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
