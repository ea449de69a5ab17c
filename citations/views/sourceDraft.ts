// The source form edits text: persons are one line each for authors and editors,
// read back with parsePersons on save. A list the student did not touch is kept
// as it was, so records from Crossref or BibTeX never pass through the reader.
import { t } from "../../base/i18n";
import { classifyIdentifier } from "../identifier";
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
  return fields.title === "" ? null : fields;
}

export function typeLabel(type: SourceType): string {
  switch (type) {
    case "book":
      return t("Libro");
    case "article":
      return t("Articolo di rivista");
    case "chapter":
      return t("Capitolo di un libro");
    case "thesis":
      return t("Tesi");
    case "web":
      return t("Pagina web");
    case "report":
      return t("Rapporto / documento");
    case "other":
      return t("Altro");
  }
}

export function fieldCaption(field: ExtraField, type: SourceType): string {
  switch (field) {
    case "container":
      if (type === "article") return t("Rivista");
      if (type === "chapter") return t("Titolo del volume");
      if (type === "web") return t("Nome del sito");
      return t("Collana / contenitore");
    case "editors":
      return t("Curatori");
    case "publisher":
      return t("Editore");
    case "place":
      return t("Luogo di edizione");
    case "year":
      return t("Anno");
    case "edition":
      return t("Edizione (n.)");
    case "isbn":
      return t("ISBN");
    case "doi":
      return t("DOI");
    case "url":
      return t("Indirizzo web");
    case "volume":
      return t("Volume / annata");
    case "issue":
      return t("Numero");
    case "pages":
      return t("Pagine (es. 45-67)");
    case "institution":
      return t("Università");
    case "accessed":
      return t("Consultato il");
  }
}

/** What the look-up box will ask, told while the student types. */
export function identifierHint(text: string): string {
  switch (classifyIdentifier(text).kind) {
    case "doi":
      return t("DOI riconosciuto: i dati arrivano da Crossref.");
    case "isbn":
      return t("ISBN riconosciuto: i dati arrivano da Open Library.");
    case "url":
      return t("Indirizzo web: Folium legge titolo, autore e data dalla pagina.");
    case "none":
      return t("Oppure compila i campi qui sotto.");
  }
}
