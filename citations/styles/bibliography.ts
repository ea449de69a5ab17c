// The bibliography at the end of the thesis: the cited sources (or all of them),
// in the one shared order, each formatted in the thesis's style.
import type { NotesIndex } from "../../core/derived";
import { documentLabel } from "../../core/labels";
import type { Thesis } from "../../core/thesisTypes";
import type { Source } from "../sourceRecord";
import { sortSources } from "../sortSources";
import { formatBibliographyEntry } from "./format";
import type { StyledRun } from "./runs";
import { renditionLanguage } from "./wording";

export interface BibliographyItem {
  source: Source;
  runs: StyledRun[];
}

export function buildBibliography(thesis: Thesis, notes: NotesIndex): BibliographyItem[] {
  const lang = renditionLanguage(thesis);
  const style = thesis.meta.citationStyle;
  const chosen = thesis.meta.bibliographyMode === "all" ? thesis.sources : thesis.sources.filter((s) => notes.cited.has(s.id));
  return sortSources(chosen).map((source) => ({ source, runs: formatBibliographyEntry(source, style, lang) }));
}

/** The heading the outputs print above a non-empty bibliography. */
export function bibliographyTitle(thesis: Thesis): string {
  return thesis.meta.bibliographyTitle.trim() || documentLabel(renditionLanguage(thesis), "bibliography");
}
