// Filling a source from its DOI through the Crossref works endpoint.
import { isRecord } from "../../base/guards";
import { msg } from "../../base/i18n";
import { emptySource, type Person, type SourceFields, type SourceType } from "../sourceRecord";
import { SERVICE_ANSWER, joinBase, type LookupDeps } from "./deps";
import { firstOf, joinTitle, member, plainTitle, text } from "./values";

const CROSSREF_TYPES: Readonly<Record<string, SourceType>> = {
  "journal-article": "article",
  "proceedings-article": "article",
  "posted-content": "article",
  book: "book",
  monograph: "book",
  "edited-book": "book",
  "reference-book": "book",
  "book-chapter": "chapter",
  "book-section": "chapter",
  "book-part": "chapter",
  dissertation: "thesis",
  report: "report",
  "report-component": "report",
  dataset: "other",
};

function sourceType(value: unknown): SourceType {
  return typeof value === "string" && Object.prototype.hasOwnProperty.call(CROSSREF_TYPES, value)
    ? CROSSREF_TYPES[value]!
    : "other";
}

// Organisations come as a single `name`; they stay whole as a family name, since
// splitting "Istituto Superiore di Sanità" into given and family names would be wrong.
function persons(list: unknown): Person[] {
  if (!Array.isArray(list)) return [];
  const found: Person[] = [];
  for (const entry of list) {
    const family = typeof member(entry, "family") === "string" ? text(member(entry, "family")) : text(member(entry, "name"));
    if (family !== "") found.push({ family, given: text(member(entry, "given")) });
  }
  return found;
}

function firstYear(date: unknown): string {
  const year = firstOf(firstOf(member(date, "date-parts")));
  if (typeof year === "number" && Number.isInteger(year)) return String(year);
  if (typeof year === "string" && /^\d+$/.test(year.trim())) return year.trim();
  return "";
}

/** The source described by the `message` of a Crossref works answer. */
export function crossrefToSource(message: unknown, askedDoi: string): SourceFields {
  const title = plainTitle(firstOf(member(message, "title")));
  const subtitle = plainTitle(firstOf(member(message, "subtitle")));
  return {
    ...emptySource(),
    type: sourceType(member(message, "type")),
    authors: persons(member(message, "author")),
    editors: persons(member(message, "editor")),
    title: joinTitle(title, subtitle),
    container: plainTitle(firstOf(member(message, "container-title"))),
    publisher: text(member(message, "publisher")),
    place: text(member(message, "publisher-location")),
    year: firstYear(member(message, "issued")) || firstYear(member(message, "published")),
    volume: text(member(message, "volume")),
    issue: text(member(message, "issue")),
    pages: text(member(message, "page")),
    doi: text(member(message, "DOI")) || askedDoi,
    isbn: text(firstOf(member(message, "ISBN"))),
  };
}

export async function lookupDoi(doi: string, deps: LookupDeps): Promise<SourceFields> {
  const answer = await deps.fetchJson(joinBase(deps.bases.crossref, `/works/${encodeURIComponent(doi)}`), SERVICE_ANSWER);
  const message = member(answer, "message");
  if (!isRecord(message)) throw new Error(msg("Risposta del servizio non valida"));
  return crossrefToSource(message, doi);
}
