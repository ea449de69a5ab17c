// A chapter as the bare editor can take it: its headings and paragraphs with their
// text and the marks StarterKit knows. A bare editor has no notes, citations,
// bookmarks or cross-references; where the app shows one as a chip, the bare editor
// gets the chip's text as an italic run in its place. WebKit lays out a paragraph
// holding any inline element (an italic word as much as a chip) about twice as
// slowly per key as a paragraph of bare text, so dropping the chips would measure
// the app against a chapter of text that no thesis has. Figures are left out.
import type { Chapter, EditorNode } from "../core/thesisTypes";

const STARTER_MARKS = new Set(["bold", "italic", "underline", "strike", "code", "link"]);

/** What the app shows at each inline atom, by block id (`CHIP_TEXTS` reads it off the page). */
export type ChipTexts = Readonly<Record<string, readonly string[]>>;

function sameMarks(a: EditorNode["marks"], b: EditorNode["marks"]): boolean {
  return JSON.stringify(a ?? []) === JSON.stringify(b ?? []);
}

function textOnly(nodes: EditorNode[] = [], chips: readonly string[] | undefined): EditorNode[] {
  const atoms = nodes.filter((node) => node.type !== "text").length;
  // Chip texts that do not line up with the block's atoms would put words in the wrong places.
  const shown = chips && chips.length === atoms ? chips : undefined;
  let atom = 0;
  const out: EditorNode[] = [];
  // An atom (shown or left out) came just before: the next words keep their distance from it.
  let afterAtom = false;
  // Where a note or citation came out, the text on both sides is one run again.
  const push = (text: EditorNode) => {
    const previous = out[out.length - 1];
    if (previous && sameMarks(previous.marks, text.marks)) previous.text += text.text!;
    else out.push(text);
  };
  // A chip sat against the words around it; a line may break beside a chip but not inside a word, so a space stands for its edge.
  const spaced = (text: string) => {
    const previous = out[out.length - 1];
    return afterAtom && previous && !/\s$/.test(previous.text!) && !/^\s/.test(text) ? ` ${text}` : text;
  };
  for (const node of nodes) {
    if (node.type !== "text" || !node.text) {
      const chip = node.type !== "text" ? shown?.[atom++] : undefined;
      afterAtom = true;
      if (chip) push({ type: "text", text: spaced(chip), marks: [{ type: "italic" }] });
      continue;
    }
    const marks = node.marks?.filter((m) => STARTER_MARKS.has(m.type)).map((m) => ({ type: m.type, ...(m.attrs ? { attrs: m.attrs } : {}) }));
    push({ type: "text", text: spaced(node.text), ...(marks?.length ? { marks } : {}) });
    afterAtom = false;
  }
  return out;
}

export function bareChapter(chapter: Chapter, chips: ChipTexts = {}): EditorNode {
  const blocks: EditorNode[] = [];
  for (const block of chapter.content.content ?? []) {
    const id = block.attrs?.id;
    const shown = typeof id === "string" && Object.hasOwn(chips, id) ? chips[id] : undefined;
    if (block.type === "paragraph") blocks.push({ type: "paragraph", content: textOnly(block.content, shown) });
    else if (block.type === "heading") {
      blocks.push({ type: "heading", attrs: { level: block.attrs?.level ?? 2 }, content: textOnly(block.content, shown) });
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
