// Puts assistant text into the document. The text is always plain characters —
// an answer holding markup becomes those characters, never elements — and a
// replacement never reaches an inline object nor drops formatting in its range.
import type { Mark } from "@tiptap/pm/model";
import type { EditorState, Transaction } from "@tiptap/pm/state";
import { msg } from "../base/i18n";
import { blockText, docRange, type BlockText } from "./blockText";

export type ReplaceResult = { ok: true; tr: Transaction } | { ok: false; message: string };

export const TOUCHES_OBJECTS = msg("Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.");
export const TOUCHES_FORMATTING = msg("Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.");
export const SENTENCE_CHANGED = msg("La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.");

/** The marks every character of the range carries; null when some carry marks others lack. */
function sharedMarks(state: EditorState, from: number, to: number): readonly Mark[] | null {
  let shared: readonly Mark[] | null = null;
  let mixed = false;
  state.doc.nodesBetween(from, to, (node) => {
    if (!node.isText) return true;
    if (shared === null) shared = node.marks;
    else if (node.marks.length !== shared.length || node.marks.some((m) => !m.isInSet(shared!))) mixed = true;
    return false;
  });
  return mixed ? null : (shared ?? []);
}

/** Replaces the characters [start, end) of `block` with `text`, or says why not. */
export function replaceInBlock(state: EditorState, block: BlockText, start: number, end: number, text: string): ReplaceResult {
  const range = docRange(block, start, end);
  if (!range) return { ok: false, message: TOUCHES_OBJECTS };
  return replaceRange(state, range.from, range.to, text);
}

export function replaceRange(state: EditorState, from: number, to: number, text: string): ReplaceResult {
  const marks = sharedMarks(state, from, to);
  if (!marks) return { ok: false, message: TOUCHES_FORMATTING };
  // Line breaks of an answer would become raw characters inside a paragraph.
  const plain = text.replace(/\s*\n\s*/g, " ");
  if (plain.trim() === "") return { ok: false, message: SENTENCE_CHANGED };
  const tr = state.tr.replaceWith(from, to, state.schema.text(plain, marks));
  return { ok: true, tr };
}

/**
 * A card's sentence at its recorded (and since mapped) range: replaced only while
 * those characters are still exactly the sentence the card was written for.
 */
export function replaceSentenceAt(state: EditorState, from: number, to: number, sentence: string, text: string): ReplaceResult {
  if (from < 0 || to > state.doc.content.size || to <= from) return { ok: false, message: SENTENCE_CHANGED };
  const $from = state.doc.resolve(from);
  if (!$from.parent.isTextblock || !$from.sameParent(state.doc.resolve(to))) return { ok: false, message: SENTENCE_CHANGED };
  const block = blockText($from.parent, $from.before());
  const start = block.map.indexOf(from);
  const end = block.map.indexOf(to - 1) + 1;
  if (start < 0 || end <= start || block.text.slice(start, end) !== sentence) return { ok: false, message: SENTENCE_CHANGED };
  return replaceInBlock(state, block, start, end, text);
}

/** A synonym for a capitalised word starts with a capital too. */
export function matchCapital(word: string, replacement: string, lang: string): string {
  const first = word.charAt(0);
  if (first === "" || first === first.toLocaleLowerCase(lang) || first !== first.toLocaleUpperCase(lang)) return replacement;
  return replacement.charAt(0).toLocaleUpperCase(lang) + replacement.slice(1);
}
