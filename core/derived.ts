// Values the store derives from the thesis after each structural change: the
// outline (chapter, section, figure and bookmark numbers) and the notes index
// (note numbers and citation texts). Their builders belong to the editor and
// the citations; until those exist the store runs with the empty values below,
// and the builders take their place through `DerivedComputations`.
import type { Chapter, Thesis } from "./thesisTypes";

export interface OutlineEntry {
  id: string;
  kind: "chapter" | "section" | "figure" | "anchor";
  chapterId: string;
  number: string;
  title: string;
  /** What a cross-reference to this entry shows. */
  label: string;
  /** 1 for chapters, the heading level for sections, 4 for figures and bookmarks. */
  level: number;
}

export interface Outline {
  /** Chapter id → number as text; empty for an unnumbered chapter. */
  chapterNumber: Readonly<Record<string, string>>;
  targets: Readonly<Record<string, OutlineEntry>>;
  list: readonly OutlineEntry[];
}

/** Formatted text: runs with an italic flag. */
export interface StyledRun {
  t: string;
  i: boolean;
}

export interface NoteEntry {
  id: string;
  kind: "footnote" | "cite";
  number: number;
  text: StyledRun[];
  sourceId?: string;
  locator?: string;
}

export interface NotesIndex {
  numbers: Readonly<Record<string, number>>;
  byChapter: Readonly<Record<string, readonly NoteEntry[]>>;
  inline: Readonly<Record<string, readonly StyledRun[]>>;
  cited: ReadonlySet<string>;
  citeCount: Readonly<Record<string, number>>;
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
  const numbers: Record<string, number> = {};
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
