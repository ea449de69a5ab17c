// Citation styles, the notes index and the bibliography: what views, the store
// and the outputs use from this folder.
export type { NoteEntry, NotesIndex, StyledRun } from "../../core/derived";
export {
  CITATION_STYLES,
  DEFAULT_CITATION_STYLE,
  citationStyle,
  isNoteStyle,
  type CitationStyle,
  type CitationStyleId,
  type CitationStyleKind,
  type NoteForm,
} from "./styleTable";
export { formatBibliographyEntry, formatInTextCitation, formatLocator, formatNoteCitation } from "./format";
export { buildNotesIndex } from "./notesIndex";
export { bibliographyTitle, buildBibliography, type BibliographyItem } from "./bibliography";
export { sourceLabel } from "./sourceLabel";
export { RunList, escapeHtml, runsToHtml, runsToMarkdown, runsToText } from "./runs";
export { consultationDate, renditionLanguage } from "./wording";
export { shortTitle } from "./fields";
export { SAMPLE_LOCATOR, SAMPLE_SOURCE, sampleSourceFor } from "./sampleSource";
