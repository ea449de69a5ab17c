// Note numbers and citation texts of the whole thesis. Nothing of this is
// stored: the store rebuilds it after every flush of the editor, so it must stay
// cheap on a long thesis. Each chapter's walk depends only on its content
// document, which is immutable, so walks are kept per document and typing
// re-walks only the chapter it changed; formatted notes are kept per source
// value, so an unchanged source is not formatted again.
import type { NoteEntry, NotesIndex } from "../../core/derived";
import type { EditorNode, Source, Thesis } from "../../core/thesisTypes";
import { formatInTextCitation, formatNoteCitation } from "./format";
import type { StyledRun } from "./runs";
import { locatorKey } from "./fields";
import { citationStyle, type NoteForm } from "./styleTable";
import { renditionLanguage, wordingFor } from "./wording";

type Mark =
  | { kind: "footnote"; id: string; text: readonly StyledRun[] }
  | { kind: "cite"; id: string; sourceId: string; locator: string };

const walks = new WeakMap<object, readonly Mark[]>();

function stringAttr(node: EditorNode, name: string): string {
  const value = node.attrs?.[name];
  return typeof value === "string" ? value : "";
}

/** The footnotes and citations of one chapter, depth first in document order. */
function marksOf(content: EditorNode): readonly Mark[] {
  if (typeof content !== "object" || content === null) return [];
  const cached = walks.get(content);
  if (cached) return cached;
  const marks: Mark[] = [];
  // An explicit stack: a deeply nested pasted document must not exhaust the call stack.
  const stack: EditorNode[] = [content];
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (typeof node !== "object" || node === null) continue;
    if (node.type === "footnote" || node.type === "cite") {
      const id = stringAttr(node, "id");
      if (id === "") continue;
      if (node.type === "footnote") {
        const text = stringAttr(node, "text");
        marks.push({ kind: "footnote", id, text: text === "" ? [] : [{ t: text, i: false }] });
      } else {
        marks.push({ kind: "cite", id, sourceId: stringAttr(node, "sourceId"), locator: stringAttr(node, "locator") });
      }
      continue;
    }
    const children = node.content;
    if (Array.isArray(children)) for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]!);
  }
  walks.set(content, marks);
  return marks;
}

const formatted = new WeakMap<Source, Map<string, readonly StyledRun[]>>();

function cachedFormat(source: Source, key: string, make: () => readonly StyledRun[]): readonly StyledRun[] {
  let bySource = formatted.get(source);
  if (!bySource) formatted.set(source, (bySource = new Map()));
  let runs = bySource.get(key);
  if (!runs) bySource.set(key, (runs = make()));
  return runs;
}

interface Previous {
  sourceId: string;
  locator: string;
}

/** Full, short, Ivi or Ibidem for a citation of an existing source. */
function noteForm(first: boolean, previous: Previous | null, sourceId: string, locator: string): NoteForm {
  if (previous && previous.sourceId === sourceId) {
    if (locatorKey(locator) === locatorKey(previous.locator)) return "ibidem";
    return locator !== "" ? "ivi" : "ibidem";
  }
  return first ? "full" : "short";
}

export function buildNotesIndex(thesis: Thesis): NotesIndex {
  const style = citationStyle(thesis.meta.citationStyle);
  const noteStyle = style.kind === "note";
  const lang = renditionLanguage(thesis);
  const deleted: readonly StyledRun[] = [{ t: `[${wordingFor(lang).label("deletedSource")}]`, i: false }];
  const restart = thesis.meta.notesRestart !== "continuous";
  const sources = new Map<string, Source>();
  for (const source of thesis.sources) if (!sources.has(source.id)) sources.set(source.id, source);

  // Ids come from the thesis file: maps without a prototype never answer "constructor" or "__proto__".
  const numbers: Record<string, number> = Object.create(null);
  const byChapter: Record<string, NoteEntry[]> = Object.create(null);
  const inline: Record<string, readonly StyledRun[]> = Object.create(null);
  const citeCount: Record<string, number> = Object.create(null);
  const cited = new Set<string>();
  let counter = 0;

  for (const chapter of thesis.chapters) {
    if (restart) counter = 0;
    let previous: Previous | null = null;
    const entries: NoteEntry[] = [];
    byChapter[chapter.id] = entries;
    for (const mark of marksOf(chapter.content)) {
      if (mark.kind === "footnote") {
        numbers[mark.id] = ++counter;
        entries.push({ id: mark.id, kind: "footnote", number: counter, text: mark.text });
        previous = null;
        continue;
      }
      const { id, sourceId } = mark;
      const locator = mark.locator.trim();
      const source = sources.get(sourceId);
      if (!source) {
        // Numbered so the reader sees the gap. It also ends the chain: an Ibidem right after it
        // would read as "the deleted source" to anyone who does not know the record is gone.
        if (noteStyle) {
          numbers[id] = ++counter;
          entries.push({ id, kind: "cite", number: counter, text: deleted, sourceId, locator: mark.locator });
          previous = null;
        } else {
          inline[id] = deleted;
        }
        continue;
      }
      const first = !cited.has(sourceId);
      cited.add(sourceId);
      citeCount[sourceId] = (citeCount[sourceId] ?? 0) + 1;
      if (!noteStyle) {
        inline[id] = cachedFormat(source, `${style.id}\u0000${lang}\u0000in-text\u0000${locator}`, () =>
          formatInTextCitation(source, locator, style.id, lang),
        );
        continue;
      }
      const form = noteForm(first, previous, sourceId, locator);
      const text = cachedFormat(source, `${style.id}\u0000${lang}\u0000${form}\u0000${locator}`, () =>
        formatNoteCitation(source, locator, style.id, form, lang),
      );
      numbers[id] = ++counter;
      entries.push({ id, kind: "cite", number: counter, text, sourceId, locator: mark.locator });
      previous = { sourceId, locator };
    }
  }
  return { numbers, byChapter, inline, cited, citeCount, noteStyle };
}
