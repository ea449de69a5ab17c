// The underlines of the checker as ProseMirror decorations. Between checks,
// edits move them with the text through the transaction's mapping; a check
// replaces the whole set in one transaction.

import type { Node as PMNode } from "@tiptap/pm/model";
import { Plugin, PluginKey, type EditorState, type Transaction } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";
import { blockTexts, rangeOf } from "./blockTexts";
import { ignoreKey, type ProofMatch } from "./proofMatch";

export interface ProofSpec {
  match: ProofMatch;
  /** The matched text when the check ran. */
  text: string;
}

export const proofPluginKey = new PluginKey<DecorationSet>("proofread");

export interface UnderlineHit {
  from: number;
  to: number;
  spec: ProofSpec;
}

/** `onUnderlineClick` answers true when it opened something for the click. */
export function proofPlugin(onUnderlineClick?: (hit: UnderlineHit, target: Element | null) => boolean): Plugin<DecorationSet> {
  return new Plugin<DecorationSet>({
    key: proofPluginKey,
    state: {
      init: () => DecorationSet.empty,
      apply(tr, set) {
        const next = tr.getMeta(proofPluginKey) as DecorationSet | undefined;
        if (next) return next;
        return tr.docChanged ? set.map(tr.mapping, tr.doc) : set;
      },
    },
    props: {
      decorations: (state) => proofPluginKey.getState(state),
      handleClick(view, pos, event) {
        const hit = onUnderlineClick && underlineAt(view.state, pos);
        return hit ? onUnderlineClick(hit, event.target instanceof Element ? event.target : null) : false;
      },
    },
  });
}

/** One underline per shown match: not ignored, and mapping to the current document. */
export function buildUnderlines(
  doc: PMNode,
  matchesOf: (text: string) => readonly ProofMatch[] | undefined,
  ignored: ReadonlySet<string>,
): { set: DecorationSet; count: number } {
  const decorations: Decoration[] = [];
  for (const block of blockTexts(doc)) {
    const matches = matchesOf(block.text);
    if (!matches) continue;
    for (const match of matches) {
      const text = block.text.slice(match.offset, match.offset + match.length);
      if (ignored.has(ignoreKey(match.ruleId, text))) continue;
      const range = rangeOf(block, match.offset, match.length);
      if (!range) continue;
      const spec: ProofSpec = { match, text };
      decorations.push(
        Decoration.inline(range.from, range.to, { class: `proof proof-${match.kind}`, title: match.short || match.message }, spec),
      );
    }
  }
  return { set: DecorationSet.create(doc, decorations), count: decorations.length };
}

export function setUnderlines(state: EditorState, set: DecorationSet): Transaction {
  return state.tr.setMeta(proofPluginKey, set).setMeta("addToHistory", false);
}

/** The underline under a document position, for the popover. */
export function underlineAt(state: EditorState, pos: number): UnderlineHit | null {
  const set = proofPluginKey.getState(state);
  const found = set?.find(pos, pos, (spec) => "match" in spec)[0];
  return found ? { from: found.from, to: found.to, spec: found.spec as ProofSpec } : null;
}
