// The chapter's style sheet lets the browser skip laying out and painting blocks far
// from the view, which keeps typing frames and switching into a long chapter fast.
// A skipped block that was never shown takes a guessed height; guessing from its text
// keeps the scroll bar and jumps to far places (Ctrl+End, the outline) close to where
// the text really is. Once shown, a block keeps its real height (`auto` in the sheet).
import { Extension } from "@tiptap/core";
import type { DOMOutputSpec, Node as PmNode, NodeSpec, Schema } from "@tiptap/pm/model";

/** Roughly what a line of a page set in 11–12 pt with ordinary margins holds. */
const CHARS_PER_LINE = 85;
/** Figures, attached pages and other pictures: about a third of a page. */
const PICTURE_LINES = 14;

/** The lines a block probably takes on the page, for its guessed height. */
export function estimatedLines(block: PmNode): number {
  if (block.isAtom) return PICTURE_LINES;
  if (block.isTextblock) return Math.max(1, Math.ceil(block.textContent.length / CHARS_PER_LINE));
  let lines = 0;
  block.descendants((node) => {
    if (node.isAtom && node.isBlock) lines += PICTURE_LINES;
    else if (node.isTextblock) lines += Math.max(1, Math.ceil(node.textContent.length / CHARS_PER_LINE));
    else return true;
    return false;
  });
  return Math.max(1, lines);
}

/** Puts a block's guess on the element drawn for it (node views call this on their own element). */
export function hintSize(dom: HTMLElement, block: PmNode): void {
  dom.style.setProperty("--lines", String(estimatedLines(block)));
}

const isAttrs = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value) && !(value instanceof Node);

function withHint(spec: DOMOutputSpec, block: PmNode): DOMOutputSpec {
  const hint = `--lines:${estimatedLines(block)}`;
  if (Array.isArray(spec)) {
    const [tag, second, ...rest] = spec as [string, ...unknown[]];
    if (isAttrs(second)) {
      const style = typeof second.style === "string" && second.style.trim() !== "" ? `${second.style.replace(/;\s*$/, "")};${hint}` : hint;
      return [tag, { ...second, style }, ...rest] as DOMOutputSpec;
    }
    return (second === undefined ? [tag, { style: hint }] : [tag, { style: hint }, second, ...rest]) as DOMOutputSpec;
  }
  const dom = spec instanceof HTMLElement ? spec : typeof spec === "object" && "dom" in spec && spec.dom instanceof HTMLElement ? spec.dom : null;
  if (dom) hintSize(dom, block);
  return spec;
}

const hinted = new WeakSet<NodeSpec>();

/**
 * The guess is drawn with the block, once, when the editor creates its element. As
 * decorations, one per block, every keystroke's redraw went through all of them for
 * each block (the view looks up a block's own decorations among its siblings'): a
 * cost that grew with the square of the chapter's length. A block being typed into
 * is on screen, so a guess made when it was drawn never needs to follow its text.
 */
function drawHints(schema: Schema): void {
  for (const type of Object.values(schema.nodes)) {
    const { spec } = type;
    const toDOM = spec.toDOM;
    if (!type.isBlock || !toDOM || hinted.has(spec)) continue;
    hinted.add(spec);
    spec.toDOM = (node) => withHint(toDOM(node), node);
  }
}

export const BlockSizeHints = Extension.create({
  name: "blockSizeHints",
  onBeforeCreate() {
    drawHints(this.editor.schema);
  },
});
