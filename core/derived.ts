// Values the store derives from the thesis after each structural change: the
// outline (chapter, section, figure and bookmark numbers) and the notes index
// (note numbers and citation texts). Their builders belong to the editor and
// the citations and reach the store through `DerivedComputations` (the app's
// store takes them in core/store.ts); a store made without them runs on the
// placeholders below, which derive nothing.
import type { Chapter, Thesis } from "./thesisTypes";

export type OutlineKind = "chapter" | "section" | "figure" | "anchor";

export interface OutlineEntry {
  /** The chapter's id, or the id of the heading, figure or bookmark node. */
  id: string;
  kind: OutlineKind;
  /** The chapter that holds the entry (its own id for a chapter). */
  chapterId: string;
  /** "2", "2.1", "2.0.1"; empty for unnumbered chapters, bookmarks and headings of other levels. */
  number: string;
  /** Chapter title, heading text, figure caption ("Figura" when empty) or bookmark label. */
  title: string;
  /** What a cross-reference to this entry shows. */
  label: string;
  /** 1 for chapters, the heading level for sections, 4 for figures and bookmarks. */
  level: number;
}

export interface Outline {
  /** Chapter id → number as text; empty for an unnumbered chapter. */
  chapterNumber: Readonly<Record<string, string>>;
  /** Id → entry: what a cross-reference resolves against; a missing id is a broken reference. */
  targets: Readonly<Record<string, OutlineEntry>>;
  /** Every entry in document order. */
  list: readonly OutlineEntry[];
}

/** Formatted text: runs with an italic flag (citations/styles writes them as text, HTML or Markdown). */
export interface StyledRun {
  t: string;
  /** True for italic. */
  i: boolean;
}

/** One numbered note of a chapter, in text order. */
export interface NoteEntry {
  /** The id of the footnote or citation node. */
  id: string;
  kind: "footnote" | "cite";
  number: number;
  /** A footnote's text as one roman run; a citation's formatted note. */
  text: readonly StyledRun[];
  /** Citations only. */
  sourceId?: string;
  /** Citations only. */
  locator?: string;
}

export interface NotesIndex {
  /** Node id → note number: every footnote, and citations in note styles. */
  numbers: Readonly<Record<string, number>>;
  /** Chapter id → its notes in text order. */
  byChapter: Readonly<Record<string, readonly NoteEntry[]>>;
  /** Citation id → its in-text form, in author-date styles only. */
  inline: Readonly<Record<string, readonly StyledRun[]>>;
  /** Sources cited at least once by a citation whose source exists. */
  cited: ReadonlySet<string>;
  /** Source id → number of such citations. */
  citeCount: Readonly<Record<string, number>>;
  /** The current style writes citations as notes. */
  noteStyle: boolean;
}

export const EMPTY_OUTLINE: Outline = Object.freeze({
  chapterNumber: Object.freeze({}),
  targets: Object.freeze({}),
  list: Object.freeze([]),
});

export const EMPTY_NOTES_INDEX: NotesIndex = Object.freeze({
  numbers: Object.freeze({}),
  byChapter: Object.freeze({}),
  inline: Object.freeze({}),
  cited: new Set<string>(),
  citeCount: Object.freeze({}),
  noteStyle: true,
});

/** Chapter id → number: numbered chapters 1, 2, 3… in order, unnumbered ones 0. */
export function chapterNumbers(chapters: readonly Chapter[]): Record<string, number> {
  // Without a prototype: a chapter id from the file may be "constructor" or "__proto__".
  const numbers: Record<string, number> = Object.create(null) as Record<string, number>;
  let n = 0;
  for (const chapter of chapters) numbers[chapter.id] = chapter.numbered ? ++n : 0;
  return numbers;
}

export interface DerivedComputations {
  computeOutline(chapters: readonly Chapter[], lang: string): Outline;
  computeNotesIndex(thesis: Thesis): NotesIndex;
  /** Rewrites titles such as "Capitolo 2" after chapters changed places; unchanged chapters stay the same objects. */
  renumberTitles(chapters: Chapter[], oldNumbers: Readonly<Record<string, number>>, lang: string): Chapter[];
  /** The thesis as it reads in a secondary language, for the notes index of that view. */
  thesisInLanguage(thesis: Thesis, lang: string): Thesis;
}

export const PLACEHOLDER_DERIVED: DerivedComputations = {
  computeOutline: () => EMPTY_OUTLINE,
  computeNotesIndex: () => EMPTY_NOTES_INDEX,
  renumberTitles: (chapters) => chapters,
  thesisInLanguage: (thesis) => thesis,
};
