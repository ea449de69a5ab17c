// The source form edits text: persons are one line each for authors and editors,
// read back with parsePersons on save. A list the student did not touch is kept
// as it was, so records from Crossref or BibTeX never pass through the reader.
import { t, type Labels } from "../../base/i18n";
import { bareDoi } from "../../core/doi";
import { classifyIdentifier, type Identifier } from "../identifier";
import { formatPersons, parsePersons } from "../persons";
import { emptySource, type ExtraField, type Person, type Source, type SourceFields, type SourceType } from "../sourceRecord";

type PersonField = "authors" | "editors";

export type SourceDraft = Omit<SourceFields, PersonField> & {
  authors: string;
  editors: string;
  /** The lists the draft started from, with the text they were shown as. */
  original: Record<PersonField, { text: string; persons: Person[] }>;
};

export function draftFromSource(fields: SourceFields): SourceDraft {
  const authors = formatPersons(fields.authors);
  const editors = formatPersons(fields.editors);
  return {
    ...fields,
    authors,
    editors,
    original: {
      authors: { text: authors, persons: fields.authors.map((p) => ({ ...p })) },
      editors: { text: editors, persons: fields.editors.map((p) => ({ ...p })) },
    },
  };
}

export function emptyDraft(): SourceDraft {
  return draftFromSource(emptySource());
}

function readPersons(draft: SourceDraft, field: PersonField): Person[] {
  const { text, persons } = draft.original[field];
  return draft[field] === text ? persons.map((p) => ({ ...p })) : parsePersons(draft[field]);
}

/** The record to store; null when the title is blank, which the form refuses. */
export function sourceFromDraft(draft: SourceDraft): SourceFields | null {
  // A draft of a stored source still carries its id and date; they are the store's, not the form's.
  const { original: _o, authors: _a, editors: _e, id: _i, createdAt: _c, ...rest } = draft as SourceDraft & Partial<Pick<Source, "id" | "createdAt">>;
  const fields: SourceFields = { ...emptySource(), ...rest, authors: readPersons(draft, "authors"), editors: readPersons(draft, "editors") };
  for (const key of Object.keys(fields) as (keyof SourceFields)[]) {
    const value = fields[key];
    if (typeof value === "string") (fields as Record<string, unknown>)[key] = value.trim();
  }
  // A DOI pasted as its resolver link is stored bare, as imports and look-ups store it.
  fields.doi = bareDoi(fields.doi);
  return fields.title === "" ? null : fields;
}

const TYPE_LABELS: Labels<SourceType> = {
  book: () => t("Libro"),
  article: () => t("Articolo di rivista"),
  chapter: () => t("Capitolo di un libro"),
  thesis: () => t("Tesi"),
  web: () => t("Pagina web"),
  report: () => t("Rapporto / documento"),
  other: () => t("Altro"),
};

export function typeLabel(type: SourceType): string {
  return TYPE_LABELS[type]();
}

const FIELD_CAPTIONS: Readonly<Record<ExtraField, (type: SourceType) => string>> = {
  // The container is named after what holds a source of this type.
  container: (type) =>
    type === "article" ? t("Rivista") : type === "chapter" ? t("Titolo del volume") : type === "web" ? t("Nome del sito") : t("Collana / contenitore"),
  editors: () => t("Curatori"),
  publisher: () => t("Editore"),
  place: () => t("Luogo di edizione"),
  year: () => t("Anno"),
  edition: () => t("Edizione (n.)"),
  isbn: () => t("ISBN"),
  doi: () => t("DOI"),
  url: () => t("Indirizzo web"),
  volume: () => t("Volume / annata"),
  issue: () => t("Numero"),
  pages: () => t("Pagine (es. 45-67)"),
  institution: () => t("Università"),
  accessed: () => t("Consultato il"),
};

export function fieldCaption(field: ExtraField, type: SourceType): string {
  return FIELD_CAPTIONS[field](type);
}

const IDENTIFIER_HINTS: Labels<Identifier["kind"]> = {
  doi: () => t("DOI riconosciuto: i dati arrivano da Crossref."),
  isbn: () => t("ISBN riconosciuto: i dati arrivano da Open Library."),
  url: () => t("Indirizzo web: Folium legge titolo, autore e data dalla pagina."),
  none: () => t("Oppure compila i campi qui sotto."),
};

/** What the look-up box will ask, told while the student types. */
export function identifierHint(text: string): string {
  return IDENTIFIER_HINTS[classifyIdentifier(text).kind]();
}
