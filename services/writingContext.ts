// What the assistant panel works on: the block, word and sentence at the caret.
import type { EditorState } from "@tiptap/pm/state";
import { blockText, offsetOf, sentenceAt, wordAt, type BlockText, type TextSpan } from "./blockText";

export interface WritingContext {
  block: BlockText;
  word: TextSpan | null;
  sentence: TextSpan;
}

/** A selected phrase stands in for the word only while it is short. */
const MAX_SELECTED_WORD = 60;

export function writingContext(state: EditorState, lang: string): WritingContext | null {
  const { $from, from, to, empty } = state.selection;
  const parent = $from.parent;
  if (!parent.isTextblock || $from.depth < 1) return null;
  const block = blockText(parent, $from.before());
  const offset = offsetOf(block, from);
  let word = wordAt(block.text, offset, lang);
  if (!empty && $from.sameParent(state.selection.$to)) {
    const end = offsetOf(block, to);
    const picked = block.text.slice(offset, end);
    const text = picked.trim();
    if (text !== "" && text.length < MAX_SELECTED_WORD) {
      const start = offset + picked.indexOf(text);
      word = { start, end: start + text.length, text };
    }
  }
  return { block, word, sentence: sentenceAt(block.text, offset) };
}
