// The store the editor's view tests run on: the real outline and title
// renumbering, and a notes index that numbers footnotes and citations per
// chapter, so the tests do not depend on the citation styles.
import type { NoteEntry, NotesIndex } from "../../core/derived";
import { EMPTY_NOTES_INDEX } from "../../core/derived";
import { createThesisStore } from "../../core/thesisStore";
import type { EditorNode, Thesis } from "../../core/thesisTypes";
import { buildOutline } from "../outline";
import { renumberTitles } from "../renumber";

function notesOf(node: EditorNode, out: EditorNode[]): EditorNode[] {
  if (node.type === "footnote" || node.type === "cite") out.push(node);
  for (const child of node.content ?? []) notesOf(child, out);
  return out;
}

export function simpleNotesIndex(thesis: Thesis): NotesIndex {
  const numbers: Record<string, number> = {};
  const byChapter: Record<string, NoteEntry[]> = {};
  for (const chapter of thesis.chapters) {
    byChapter[chapter.id] = notesOf(chapter.content, []).map((node, i) => {
      const id = String(node.attrs?.id ?? "");
      numbers[id] = i + 1;
      const text = node.type === "footnote" ? String(node.attrs?.text ?? "") : `Fonte ${String(node.attrs?.sourceId)}`;
      return { id, kind: node.type as "footnote" | "cite", number: i + 1, text: [{ t: text, i: false }] };
    });
  }
  return { ...EMPTY_NOTES_INDEX, numbers, byChapter };
}

export function viewTestStore() {
  return createThesisStore({ derived: { computeOutline: buildOutline, computeNotesIndex: simpleNotesIndex, renumberTitles } });
}
