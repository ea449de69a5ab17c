// Searching sources the way the student names them: by the label (authors,
// year, title), the container, and in the panel also by DOI and ISBN.
import type { Source } from "../sourceRecord";
import { sourceLabel } from "../styles/index";

export type SearchScope = "panel" | "picker";

export function matchesSource(source: Source, query: string, scope: SearchScope): boolean {
  const needle = query.trim().toLocaleLowerCase();
  if (needle === "") return true;
  const haystack = [sourceLabel(source), source.container];
  if (scope === "panel") haystack.push(source.doi, source.isbn);
  return haystack.some((text) => text.toLocaleLowerCase().includes(needle));
}

export function searchSources(sources: readonly Source[], query: string, scope: SearchScope): Source[] {
  return sources.filter((source) => matchesSource(source, query, scope));
}
