// A chapter as the bare editor can take it: its headings and paragraphs with their
// text and the marks StarterKit knows; notes, citations, bookmarks, cross-references
// and figures left out, since a bare editor has no such nodes.
import type { Chapter, EditorNode } from "../core/thesisTypes";

const STARTER_MARKS = new Set(["bold", "italic", "underline", "strike", "code", "link"]);

function sameMarks(a: EditorNode["marks"], b: EditorNode["marks"]): boolean {
  return JSON.stringify(a ?? []) === JSON.stringify(b ?? []);
}

function textOnly(nodes: EditorNode[] = []): EditorNode[] {
  const out: EditorNode[] = [];
  let dropped = false;
  for (const node of nodes) {
    if (node.type !== "text" || !node.text) {
      dropped = true;
      continue;
    }
    const marks = node.marks?.filter((m) => STARTER_MARKS.has(m.type)).map((m) => ({ type: m.type, ...(m.attrs ? { attrs: m.attrs } : {}) }));
    const previous = out[out.length - 1];
    // A note or citation sat between two sentences with no space of their own: keep the words apart.
    const gap = dropped && previous && !/\s$/.test(previous.text!) && !/^\s/.test(node.text) ? " " : "";
    dropped = false;
    const text: EditorNode = { type: "text", text: gap + node.text, ...(marks?.length ? { marks } : {}) };
    // Where a note or citation came out, the text on both sides is one run again.
    if (previous && sameMarks(previous.marks, text.marks)) previous.text += text.text!;
    else out.push(text);
  }
  return out;
}

export function bareChapter(chapter: Chapter): EditorNode {
  const blocks: EditorNode[] = [];
  for (const block of chapter.content.content ?? []) {
    if (block.type === "paragraph") blocks.push({ type: "paragraph", content: textOnly(block.content) });
    else if (block.type === "heading") {
      blocks.push({ type: "heading", attrs: { level: block.attrs?.level ?? 2 }, content: textOnly(block.content) });
    }
  }
  for (const block of blocks) if (block.content?.length === 0) delete block.content;
  return { type: "doc", content: blocks };
}

/** Words in the text given to the bare editor, to show both editors hold the same chapter. */
export function wordCount(doc: EditorNode): number {
  let words = 0;
  const walk = (node: EditorNode) => {
    if (node.text) words += node.text.split(/\s+/).filter(Boolean).length;
    node.content?.forEach(walk);
  };
  walk(doc);
  return words;
}
