// The text blocks of a chapter as plain text with the way back to document
// positions. Nodes are immutable, so a block's text is kept per node and an
// unchanged paragraph is never read again.

import type { Node as PMNode } from "@tiptap/pm/model";

interface Segment {
  /** Offset in the block's text. */
  at: number;
  /** Offset from the start of the block's content. */
  pos: number;
  length: number;
}

interface Reading {
  text: string;
  segments: Segment[];
}

export interface BlockText {
  text: string;
  /** Document position of the block's content start. */
  start: number;
  segments: readonly Segment[];
}

const readings = new WeakMap<PMNode, Reading>();

function read(block: PMNode): Reading {
  let found = readings.get(block);
  if (found) return found;
  let text = "";
  const segments: Segment[] = [];
  // Inline atoms (note marks, citations) leave no text, so words around them join.
  block.forEach((child, offset) => {
    if (!child.isText || !child.text) return;
    segments.push({ at: text.length, pos: offset, length: child.text.length });
    text += child.text;
  });
  found = { text, segments };
  readings.set(block, found);
  return found;
}

export function blockTexts(doc: PMNode): BlockText[] {
  const blocks: BlockText[] = [];
  doc.descendants((node, pos) => {
    if (!node.isTextblock) return true;
    const { text, segments } = read(node);
    blocks.push({ text, start: pos + 1, segments });
    return false;
  });
  return blocks;
}

function positionOf(block: BlockText, offset: number, end: boolean): number | null {
  for (const s of block.segments) {
    if (offset > s.at && offset < s.at + s.length) return block.start + s.pos + (offset - s.at);
    if (offset === s.at && !end) return block.start + s.pos;
    if (offset === s.at + s.length && end) return block.start + s.pos + s.length;
  }
  return null;
}

/** The document range of a stretch of the block's text, or null when it does not map. */
export function rangeOf(block: BlockText, offset: number, length: number): { from: number; to: number } | null {
  if (length <= 0) return null;
  const from = positionOf(block, offset, false);
  const to = positionOf(block, offset + length, true);
  return from !== null && to !== null && to > from ? { from, to } : null;
}
