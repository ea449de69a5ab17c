// The citation styles as the views use them: the style a thesis names, the
// language previews are written in, and the formatted text of a source.
import type { StyledRun } from "../../core/derived";
import type { ThesisData } from "../../core/thesisStore";
import type { Source, SourceFields } from "../sourceRecord";
import { citationStyle, formatBibliographyEntry, formatInTextCitation, formatNoteCitation, type CitationStyle } from "../styles/index";

export { CITATION_STYLES, citationStyle, type CitationStyle } from "../styles/index";

/** Previews follow the language the thesis is shown in. */
export function previewLanguage(state: Pick<ThesisData, "project" | "viewLang">): string {
  return state.viewLang ?? state.project?.meta.languages.primary ?? "it";
}

type Formattable = Source | SourceFields;

function asSource(source: Formattable): Source {
  return "id" in source ? source : { ...source, id: "", createdAt: 0 };
}

export function entryRuns(source: Formattable, style: CitationStyle, lang: string): StyledRun[] {
  return formatBibliographyEntry(asSource(source), style.id, lang);
}

/** A first citation with this locator: the full note in note styles, else the in-text form. */
export function citationRuns(source: Formattable, locator: string, style: CitationStyle, lang: string): StyledRun[] {
  return style.kind === "note"
    ? formatNoteCitation(asSource(source), locator.trim(), style.id, "full", lang)
    : formatInTextCitation(asSource(source), locator.trim(), style.id, lang);
}

export function styleFor(state: Pick<ThesisData, "project">): CitationStyle {
  return citationStyle(state.project?.meta.citationStyle);
}
