// One order for the bibliography, the sources panel and the source picker.
// Building a collator is costly next to comparing with one, so a single Italian
// collator serves every sort.
import { isEtAl, responsible } from "./persons";
import type { Source } from "./sourceRecord";

const collator = new Intl.Collator("it");

type Sortable = Pick<Source, "authors" | "title" | "year"> & Partial<Pick<Source, "editors" | "type">>;

/** The first author's family name (an edited volume's first editor's), else the title; then year and title. */
export function sortKey(source: Sortable): string {
  const { persons } = responsible({ editors: [], type: "other", ...source });
  const lead = persons.find((p) => !isEtAl(p))?.family ?? source.title;
  return `${lead.toLocaleLowerCase("it")}|${source.year}|${source.title.toLocaleLowerCase("it")}`;
}

/** A new list; equal keys keep their given order. */
export function sortSources<T extends Sortable>(sources: readonly T[]): T[] {
  const keyed = sources.map((source, index) => ({ source, index, key: sortKey(source) }));
  keyed.sort((a, b) => collator.compare(a.key, b.key) || a.index - b.index);
  return keyed.map((k) => k.source);
}
