// The outline and the notes index are rebuilt after every hand-over of the
// editor's text, yet typing a sentence rarely changes a single number or label.
// Keeping the previous value when the new one says the same lets every view
// that shows them (chips, notes area, page header) skip its redraw: a walk over
// a few thousand entries costs far less than re-rendering them.
import type { NoteEntry, NotesIndex, Outline, OutlineEntry, StyledRun } from "./derived";

type Same<T> = (a: T, b: T) => boolean;

const identical = <T>(a: T, b: T) => a === b;

function sameList<T>(a: readonly T[], b: readonly T[], same: Same<T>): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (!same(a[i]!, b[i]!)) return false;
  return true;
}

function sameRecord<T>(a: Readonly<Record<string, T>>, b: Readonly<Record<string, T>>, same: Same<T>): boolean {
  if (a === b) return true;
  let count = 0;
  for (const key in a) {
    if (!Object.hasOwn(a, key)) continue;
    if (!Object.hasOwn(b, key) || !same(a[key]!, b[key]!)) return false;
    count++;
  }
  for (const key in b) if (Object.hasOwn(b, key)) count--;
  return count === 0;
}

function sameEntry(a: OutlineEntry, b: OutlineEntry): boolean {
  return (
    a === b ||
    (a.id === b.id &&
      a.kind === b.kind &&
      a.chapterId === b.chapterId &&
      a.number === b.number &&
      a.title === b.title &&
      a.label === b.label &&
      a.level === b.level)
  );
}

const sameRun: Same<StyledRun> = (a, b) => a === b || (a.t === b.t && a.i === b.i);
const sameRuns: Same<readonly StyledRun[]> = (a, b) => sameList(a, b, sameRun);

function sameNote(a: NoteEntry, b: NoteEntry): boolean {
  return (
    a === b ||
    (a.id === b.id &&
      a.kind === b.kind &&
      a.number === b.number &&
      a.sourceId === b.sourceId &&
      a.locator === b.locator &&
      sameRuns(a.text, b.text))
  );
}

const sameNotes: Same<readonly NoteEntry[]> = (a, b) => sameList(a, b, sameNote);

export function sameOutline(a: Outline, b: Outline): boolean {
  return (
    a === b ||
    (sameList(a.list, b.list, sameEntry) &&
      sameRecord(a.chapterNumber, b.chapterNumber, identical) &&
      sameRecord(a.targets, b.targets, sameEntry))
  );
}

export function sameNotesIndex(a: NotesIndex, b: NotesIndex): boolean {
  if (a === b) return true;
  if (a.noteStyle !== b.noteStyle || a.cited.size !== b.cited.size) return false;
  for (const id of a.cited) if (!b.cited.has(id)) return false;
  return (
    sameRecord(a.numbers, b.numbers, identical) &&
    sameRecord(a.citeCount, b.citeCount, identical) &&
    sameRecord(a.inline, b.inline, sameRuns) &&
    sameRecord(a.byChapter, b.byChapter, sameNotes)
  );
}
