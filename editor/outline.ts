// Nothing in a thesis stores a number: chapters, sections, figures and bookmarks
// are numbered from their current order every time the outline is built, so a
// moved chapter renumbers everything that follows it at once.
//
// The store rebuilds the outline on every flush of the editor. A chapter's
// walk depends only on its content, and content documents are immutable, so
// the walk is kept per document: typing re-walks the one chapter it changed,
// and the other chapters only get their labels (which depend on the chapter
// number and the language) written again.
import { isObject } from "../base/guards";
import type { Outline, OutlineEntry } from "../core/derived";
import { documentLabel } from "../core/labels";
import { plainText } from "../core/textCount";
import type { Chapter, EditorNode } from "../core/thesisTypes";
import { chapterLabel } from "./chapterLabel";

/** The title of a figure without caption; a fixed word of the model, like the bookmark's default label. */
export const UNTITLED_FIGURE = "Figura";
/** The default label of a bookmark (the `anchor` node's own default). */
export const DEFAULT_ANCHOR_LABEL = "Segnalibro";

/** A numbered or targetable node as the walk finds it, before its chapter's number is known. */
interface Found {
  kind: "section" | "figure" | "anchor";
  id: string | null;
  level: number;
  /** Counts inside the chapter: [section, subsection] for headings, [figure] for figures; empty for no number. */
  counts: readonly number[];
  title: string;
}

const walks = new WeakMap<object, readonly Found[]>();

function idOf(node: EditorNode): string | null {
  const id = node.attrs?.id;
  return typeof id === "string" && id !== "" ? id : null;
}

function headingLevel(node: EditorNode): number {
  const level = node.attrs?.level;
  return typeof level === "number" ? level : 2;
}

function walkChapter(content: EditorNode): readonly Found[] {
  if (typeof content !== "object" || content === null) return [];
  const cached = walks.get(content);
  if (cached) return cached;
  const found: Found[] = [];
  let sections = 0;
  let subsections = 0;
  let figures = 0;
  // An explicit stack: a deeply nested pasted document must not exhaust the call stack.
  const stack: EditorNode[] = [content];
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (typeof node !== "object" || node === null) continue;
    switch (node.type) {
      case "heading": {
        const level = headingLevel(node);
        let counts: number[] = [];
        if (level === 2) {
          sections++;
          subsections = 0;
          counts = [sections];
        } else if (level === 3) {
          subsections++;
          counts = [sections, subsections];
        }
        const id = idOf(node);
        // A heading without id still counts: the identifier pass will give it one.
        if (id) found.push({ kind: "section", id, level, counts, title: plainText(node) });
        continue;
      }
      case "figure": {
        // Export renditions mark their QR-code figures as plain: they are not figures of the thesis.
        if (node.attrs?.plain) continue;
        figures++;
        const id = idOf(node);
        const caption = node.attrs?.caption;
        const title = typeof caption === "string" && caption !== "" ? caption : UNTITLED_FIGURE;
        if (id) found.push({ kind: "figure", id, level: 4, counts: [figures], title });
        continue;
      }
      case "anchor": {
        const id = idOf(node);
        const label = node.attrs?.label;
        const title = typeof label === "string" && label !== "" ? label : DEFAULT_ANCHOR_LABEL;
        if (id) found.push({ kind: "anchor", id, level: 4, counts: [], title });
        continue;
      }
    }
    const children = node.content;
    if (Array.isArray(children)) for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]!);
  }
  walks.set(content, found);
  return found;
}

const quoted = (title: string) => `«${title}»`;

export function buildOutline(chapters: readonly Chapter[], lang: string): Outline {
  // Ids come from the thesis file: maps without a prototype never answer "constructor" or "__proto__".
  const chapterNumber: Record<string, string> = Object.create(null) as Record<string, string>;
  const targets: Record<string, OutlineEntry> = Object.create(null) as Record<string, OutlineEntry>;
  const list: OutlineEntry[] = [];
  const fig = documentLabel(lang, "fig");
  const add = (entry: OutlineEntry) => {
    list.push(entry);
    // Ids are unique after the identifier pass; should two meet anyway, a reference leads to the first.
    if (!Object.hasOwn(targets, entry.id)) targets[entry.id] = entry;
  };

  let numbered = 0;
  for (const chapter of chapters) {
    const n = chapter.numbered ? String(++numbered) : "";
    chapterNumber[chapter.id] = n;
    add({
      id: chapter.id,
      kind: "chapter",
      chapterId: chapter.id,
      number: n,
      title: chapter.title,
      label: n ? chapterLabel(lang, n) : quoted(chapter.title),
      level: 1,
    });
    for (const entry of chapterEntries(chapter, n, lang, fig)) add(entry);
  }
  return { chapterNumber, targets, list };
}

interface Labelled {
  key: string;
  entries: readonly OutlineEntry[];
}

// The entries of a chapter whose content, id, number and language stayed the same
// are the very objects of the last outline: a flush builds only what changed.
const labelled = new WeakMap<object, Labelled>();

function chapterEntries(chapter: Chapter, n: string, lang: string, fig: string): readonly OutlineEntry[] {
  const content = chapter.content;
  const key = `${chapter.id}\u0000${n}\u0000${lang}`;
  const cached = isObject(content) ? labelled.get(content) : undefined;
  if (cached?.key === key) return cached.entries;
  const entries = walkChapter(content).map((item): OutlineEntry => {
    const number = item.counts.length === 0 ? "" : (n ? [n, ...item.counts] : item.counts).join(".");
    let label: string;
    if (item.kind === "figure") label = `${fig} ${number}`;
    else if (number) label = `§ ${number}`;
    else label = quoted(item.title);
    return { id: item.id!, kind: item.kind, chapterId: chapter.id, number, title: item.title, label, level: item.level };
  });
  if (isObject(content)) labelled.set(content, { key, entries });
  return entries;
}
