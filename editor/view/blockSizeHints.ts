// The chapter's style sheet lets the browser skip laying out and painting blocks far
// from the view, which keeps typing frames and switching into a long chapter fast.
// A skipped block that was never shown takes a guessed height; guessing from its text
// keeps the scroll bar and jumps to far places (Ctrl+End, the outline) close to where
// the text really is. Once shown, a block keeps its real height (`auto` in the sheet).
import { Extension } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";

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

function hintsFor(doc: PmNode): DecorationSet {
  const decorations: Decoration[] = [];
  doc.forEach((block, offset) => {
    decorations.push(Decoration.node(offset, offset + block.nodeSize, { style: `--lines:${estimatedLines(block)}` }));
  });
  return DecorationSet.create(doc, decorations);
}

const key = new PluginKey<DecorationSet>("blockSizeHints");

/**
 * Guesses are made once per loaded chapter and only mapped afterwards: a block being
 * typed into is on screen, so its guess no longer matters.
 */
export const BlockSizeHints = Extension.create({
  name: "blockSizeHints",
  addProseMirrorPlugins() {
    return [
      new Plugin<DecorationSet>({
        key,
        state: {
          init: (_config, state) => hintsFor(state.doc),
          apply: (tr, hints) => (tr.docChanged ? hints.map(tr.mapping, tr.doc) : hints),
        },
        props: { decorations: (state) => key.getState(state) },
      }),
    ];
  },
});
