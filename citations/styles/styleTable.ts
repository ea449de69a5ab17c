// The five citation styles in the order the settings show them.
import { t } from "../../base/i18n";

export type CitationStyleId = "umanistico" | "chicago" | "apa" | "mla" | "iso690";
export type CitationStyleKind = "note" | "author-date";
export type NoteForm = "full" | "short" | "ivi" | "ibidem";

export interface CitationStyle {
  id: CitationStyleId;
  kind: CitationStyleKind;
  /** Display name in the interface language. */
  label(): string;
  /** One-line description in the interface language. */
  hint(): string;
}

export const DEFAULT_CITATION_STYLE: CitationStyleId = "umanistico";

export const CITATION_STYLES: readonly CitationStyle[] = [
  {
    id: "umanistico",
    kind: "note",
    label: () => t("Umanistico italiano (note)"),
    hint: () => t("Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza."),
  },
  {
    id: "chicago",
    kind: "note",
    label: () => t("Chicago (note e bibliografia)"),
    hint: () => t("Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione."),
  },
  {
    id: "apa",
    kind: "author-date",
    label: () => t("APA 7 (autore-data)"),
    hint: () => t("(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione."),
  },
  {
    id: "mla",
    kind: "author-date",
    label: () => t("MLA 9 (autore-pagina)"),
    hint: () => t("(Rossi 23). Diffuso negli studi linguistici e letterari."),
  },
  {
    id: "iso690",
    kind: "author-date",
    label: () => t("ISO 690 (autore-data)"),
    hint: () => t("(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane."),
  },
];

/** The style a thesis setting names; an unknown or missing value is the default one. */
export function citationStyle(id: string | null | undefined): CitationStyle {
  return CITATION_STYLES.find((s) => s.id === id) ?? CITATION_STYLES[0]!;
}

export function isNoteStyle(id: string | null | undefined): boolean {
  return citationStyle(id).kind === "note";
}
