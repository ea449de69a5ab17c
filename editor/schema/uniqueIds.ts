// Every identified node has an id no other node in the chapter shares: bookmarks,
// cross-references, translations and scroll targets all find blocks by it. The
// fix runs after each change and stays out of the undo history, so undo never
// lands on a state that only differs by identifiers.
import { Extension } from "@tiptap/core";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import type { Fragment, Node as PmNode } from "@tiptap/pm/model";
import type { Transaction } from "@tiptap/pm/state";
import { AddMarkStep, AttrStep, RemoveMarkStep, ReplaceAroundStep, ReplaceStep } from "@tiptap/pm/transform";
import { newId as makeId } from "../../core/ids";

export const IDENTIFIED_TYPES = [
  "heading",
  "figure",
  "pdfPage",
  "surveyReport",
  "anchor",
  "cite",
  "footnote",
  "paragraph",
  "bulletList",
  "orderedList",
  "blockquote",
  "horizontalRule",
  "youtube",
];

export interface UniqueIdsOptions {
  types: string[];
  newId: () => string;
}

export const uniqueIdsKey = new PluginKey<{ clean: boolean }>("folium-unique-ids");

function holdsAny(fragment: Fragment, wanted: ReadonlySet<string>): boolean {
  let found = false;
  fragment.descendants((node) => {
    if (wanted.has(node.type.name)) found = true;
    return !found;
  });
  return found;
}

/**
 * Whether a change can leave a clean document unclean. Typing, deleting, marks and
 * attributes other than the id (a footnote's text) cannot, and skipping the walk
 * for them keeps keystrokes cheap in long chapters; anything that inserts
 * identified nodes or sets an id can.
 */
export function mayBreakIds(tr: Transaction, wanted: ReadonlySet<string>): boolean {
  return tr.steps.some((step) => {
    if (step instanceof AddMarkStep || step instanceof RemoveMarkStep) return false;
    if (step instanceof AttrStep) return step.attr === "id";
    if (step instanceof ReplaceStep || step instanceof ReplaceAroundStep) return holdsAny(step.slice.content, wanted);
    return true;
  });
}

/** The positions of nodes whose id is empty or already used earlier in the document. */
export function positionsNeedingIds(doc: PmNode, types: readonly string[]): number[] {
  const wanted = new Set(types);
  const seen = new Set<string>();
  const out: number[] = [];
  doc.descendants((node, pos) => {
    if (!wanted.has(node.type.name)) return true;
    const id: unknown = node.attrs.id;
    if (typeof id !== "string" || id === "" || seen.has(id)) out.push(pos);
    else seen.add(id);
    return true;
  });
  return out;
}

export const UniqueIds = Extension.create<UniqueIdsOptions>({
  name: "uniqueIds",

  addOptions() {
    return { types: IDENTIFIED_TYPES, newId: () => makeId() };
  },

  addProseMirrorPlugins() {
    const { types, newId } = this.options;
    const wanted = new Set(types);
    return [
      new Plugin({
        key: uniqueIdsKey,
        // `clean`: this document is known to have every id set and unique. A new state
        // (a loaded chapter) is not known to be, so its first change walks it.
        state: {
          init: () => ({ clean: false }),
          apply: (tr, value) => {
            if (tr.getMeta(uniqueIdsKey)) return { clean: true };
            if (!tr.docChanged) return value;
            return { clean: value.clean && !mayBreakIds(tr, wanted) };
          },
        },
        appendTransaction: (transactions: readonly Transaction[], _old, state) => {
          if (!transactions.some((tr) => tr.docChanged)) return null;
          if (uniqueIdsKey.getState(state)?.clean) return null;
          const positions = positionsNeedingIds(state.doc, types);
          if (positions.length === 0) return state.tr.setMeta(uniqueIdsKey, true).setMeta("addToHistory", false);
          const taken = new Set<string>();
          state.doc.descendants((node) => {
            if (typeof node.attrs.id === "string" && node.attrs.id !== "") taken.add(node.attrs.id);
          });
          const tr = state.tr;
          for (const pos of positions) {
            let id = newId();
            // A clash among 60 random bits means a rigged generator; stop after a few tries.
            for (let tries = 0; taken.has(id) && tries < 8; tries++) id = newId();
            taken.add(id);
            tr.setNodeAttribute(pos, "id", id);
          }
          return tr.setMeta(uniqueIdsKey, true).setMeta("addToHistory", false);
        },
      }),
    ];
  },
});
