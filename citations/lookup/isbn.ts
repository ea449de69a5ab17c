// Filling a book from its ISBN: Open Library first, Google Books when Open Library
// cannot answer for any reason.
import { isRecord } from "../../base/guards";
import { msg } from "../../base/i18n";
import { parsePersons } from "../persons";
import { emptySource, type Person, type SourceFields } from "../sourceRecord";
import { SERVICE_ANSWER, joinBase, type LookupDeps } from "./deps";
import { firstFourDigits, firstOf, joinTitle, member, text } from "./values";

/** The first person each name yields; names that yield none are dropped. */
function firstPersons(names: readonly string[]): Person[] {
  return names.flatMap((name) => parsePersons(name).slice(0, 1));
}

export function openLibraryToSource(record: unknown, isbn: string): SourceFields {
  const authors = Array.isArray(member(record, "authors")) ? (member(record, "authors") as unknown[]) : [];
  return {
    ...emptySource(),
    type: "book",
    authors: firstPersons(authors.map((a) => text(member(a, "name")))),
    title: joinTitle(text(member(record, "title")), text(member(record, "subtitle"))),
    publisher: text(member(firstOf(member(record, "publishers")), "name")),
    place: text(member(firstOf(member(record, "publish_places")), "name")),
    year: firstFourDigits(text(member(record, "publish_date"))),
    isbn,
  };
}

export function googleBooksToSource(info: unknown, isbn: string): SourceFields {
  const authors = member(info, "authors");
  return {
    ...emptySource(),
    type: "book",
    authors: firstPersons(Array.isArray(authors) ? authors.map(text) : []),
    title: joinTitle(text(member(info, "title")), text(member(info, "subtitle"))),
    publisher: text(member(info, "publisher")),
    year: firstFourDigits(text(member(info, "publishedDate"))),
    isbn,
  };
}

async function fromOpenLibrary(isbn: string, deps: LookupDeps): Promise<SourceFields | null> {
  const bibkey = `ISBN:${isbn}`;
  const query = new URLSearchParams({ bibkeys: bibkey, format: "json", jscmd: "data" });
  try {
    const answer = await deps.fetchJson(joinBase(deps.bases.openLibrary, `/api/books?${query}`), SERVICE_ANSWER);
    const record = member(answer, bibkey);
    return isRecord(record) ? openLibraryToSource(record, isbn) : null;
  } catch {
    // Whatever went wrong here, the second service may still know the book.
    return null;
  }
}

async function fromGoogleBooks(isbn: string, deps: LookupDeps): Promise<SourceFields | null> {
  const query = new URLSearchParams({ q: `isbn:${isbn}` });
  const answer = await deps.fetchJson(joinBase(deps.bases.googleBooks, `/books/v1/volumes?${query}`), SERVICE_ANSWER);
  const info = member(firstOf(member(answer, "items")), "volumeInfo");
  return isRecord(info) ? googleBooksToSource(info, isbn) : null;
}

export async function lookupIsbn(isbn: string, deps: LookupDeps): Promise<SourceFields> {
  const found = (await fromOpenLibrary(isbn, deps)) ?? (await fromGoogleBooks(isbn, deps));
  if (!found) throw new Error(msg("ISBN non trovato"));
  return found;
}
