// Readers never throw away an entry silently: the student must be told what the
// file held that did not become a source, and why.
import type { SourceFields } from "./sourceRecord";

export type SkipReason =
  /** the entry's braces never close */
  | "unterminated"
  /** a field could not be read */
  | "syntax"
  /** macros that would expand beyond any real file's size */
  | "oversized"
  /** everything read, but no title */
  | "no-title"
  /** a CSL-JSON list member that is not an object */
  | "not-an-item";

export interface SkippedEntry {
  /** BibTeX: the line the entry starts on; CSL-JSON: the item's place in the list. Both from 1. */
  at: number;
  /** Entry type as written, lower case; empty when unknown. */
  type: string;
  /** Citation key or CSL id, for the student to find the entry; empty when unknown. */
  key: string;
  reason: SkipReason;
}

export type NoteReason =
  /** TeX commands that stand for no known text: dropped from the value, their argument's text kept */
  | "tex"
  /** a `crossref` or `xdata` key that names no entry of the file */
  | "missing-parent";

/** Something the student should check in an entry that was imported. */
export interface ImportNote {
  at: number;
  type: string;
  key: string;
  reason: NoteReason;
  /** The commands, or the missing key; taken from the file and shortened. */
  detail: string;
}

export interface ImportResult {
  sources: SourceFields[];
  skipped: SkippedEntry[];
  notes: ImportNote[];
}

/** Report fields come from the file: a hostile one must not make the report itself huge. */
export function reportText(text: string): string {
  const flat = text.slice(0, 200).replace(/\s+/g, " ").trim();
  return flat.length > 80 ? `${flat.slice(0, 79)}…` : flat;
}
