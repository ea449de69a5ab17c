// What the assistant panel works on: the block, word and sentence at the caret.
import type { EditorState } from "@tiptap/pm/state";
import { blockText, offsetOf, sentenceAt, sentenceHolding, wordAt, type BlockText, type TextSpan } from "./blockText";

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
  let sentence = sentenceAt(block.text, offset);
  // A caret just after a sentence's full stop (where it rests once the sentence is
  // typed) means that sentence, not the empty one after it.
  if (sentence.text === "" && offset > 0) sentence = sentenceHolding(block.text, offset - 1);
  return { block, word, sentence };
}
