// The record every citation, bibliography entry and export reads. Unknown values
// are empty strings, never absent, so formatting code needs no undefined checks.
import type { Person, Source, SourceType } from "../core/thesisTypes";

export type { Person, Source, SourceType };

/** A source as readers and look-ups produce it: the store gives `id` and `createdAt`. */
export type SourceFields = Omit<Source, "id" | "createdAt">;

export const SOURCE_TYPES: readonly SourceType[] = ["book", "article", "chapter", "thesis", "web", "report", "other"];

/** Fields a type shows besides type, authors, title and note, in form order. */
export type ExtraField = Exclude<keyof SourceFields, "type" | "authors" | "title" | "note">;

export const TYPE_FIELDS: Readonly<Record<SourceType, readonly ExtraField[]>> = {
  // An edited volume has editors and no authors: the form must show them.
  book: ["editors", "publisher", "place", "year", "edition", "isbn", "doi", "url"],
  article: ["container", "year", "volume", "issue", "pages", "doi", "url"],
  chapter: ["container", "editors", "publisher", "place", "year", "pages", "isbn", "doi"],
  thesis: ["institution", "year", "url"],
  web: ["container", "year", "url", "accessed"],
  report: ["publisher", "place", "year", "url", "doi"],
  other: ["container", "publisher", "place", "year", "url"],
};

export function isSourceType(value: unknown): value is SourceType {
  return typeof value === "string" && (SOURCE_TYPES as readonly string[]).includes(value);
}

export { emptySource } from "../core/thesisDefaults";
