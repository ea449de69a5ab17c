// What the fields of a BibTeX entry mean for a thesis source. The syntax is
// bibtexScan's job; here only names, types and cleaning are decided.
import { reportText, type ImportResult } from "./importResult";
import { parsePersons } from "./persons";
import { scanBibtex, type RawEntry } from "./bibtexScan";
import { emptySource, type Person, type SourceFields, type SourceType } from "./sourceRecord";
import { cleanTexValue, cleanTexVerbatim, texCharacters } from "./texText";
import { collapseSpace } from "./whitespace";

// A Map, not an object: a type named "constructor" must not find Object's prototype.
const TYPES = new Map(Object.entries<SourceType>({
  article: "article",
  book: "book",
  booklet: "book",
  inbook: "chapter",
  incollection: "chapter",
  inproceedings: "article",
  conference: "article",
  phdthesis: "thesis",
  mastersthesis: "thesis",
  thesis: "thesis",
  techreport: "report",
  report: "report",
  manual: "report",
  online: "web",
  electronic: "web",
  www: "web",
}));

/**
 * Persons are cut at "and" before the braces go: "{Barnes and Noble}" and
 * "{World Health Organization}" are one name each, as BibTeX reads them.
 */
function persons(raw: string | undefined): Person[] {
  if (raw === undefined) return [];
  const text = collapseSpace(texCharacters(raw));
  const out: Person[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i <= text.length; i++) {
    const c = text[i];
    if (c === "{") depth++;
    else if (c === "}") depth = Math.max(0, depth - 1);
    else if (i === text.length || (depth === 0 && c === " " && text.slice(i, i + 5).toLowerCase() === " and " )) {
      // One by one: spread into push, a list of a few hundred thousand names overflows the stack.
      for (const person of parsePersons(text.slice(start, i))) out.push(person);
      start = i + 5;
      i += 4;
    }
  }
  return out;
}

function firstYear(text: string): string {
  return /\d{4}/.exec(text)?.[0] ?? "";
}

function toSource(entry: RawEntry): SourceFields {
  const f = entry.fields;
  const text = (name: string) => {
    const raw = f.get(name);
    return raw === undefined ? "" : cleanTexValue(raw);
  };
  const verbatim = (name: string) => {
    const raw = f.get(name);
    return raw === undefined ? "" : cleanTexVerbatim(raw);
  };
  const first = (...values: string[]) => values.find((v) => v !== "") ?? "";
  const url = verbatim("url");
  let type = TYPES.get(entry.type) ?? "other";
  if (type === "other" && url !== "") type = "web";
  return {
    ...emptySource(),
    type,
    authors: persons(f.get("author")),
    editors: persons(f.get("editor")),
    title: text("title"),
    container: first(text("journal"), text("journaltitle"), text("booktitle")),
    publisher: text("publisher"),
    place: first(text("address"), text("location")),
    year: first(firstYear(text("year")), firstYear(text("date"))),
    volume: text("volume"),
    issue: first(text("number"), text("issue")),
    pages: text("pages"),
    edition: text("edition"),
    doi: verbatim("doi"),
    isbn: verbatim("isbn"),
    url,
    accessed: verbatim("urldate"),
    institution: first(text("school"), text("institution")),
    note: text("note"),
  };
}

/** Never throws: whatever the file holds, the readable entries come back and the rest is listed. */
export function parseBibtex(text: string): ImportResult {
  const { entries, broken } = scanBibtex(text);
  const result: ImportResult = {
    sources: [],
    skipped: broken.map((b) => ({ at: b.line, type: reportText(b.type), key: reportText(b.key), reason: b.reason })),
  };
  for (const entry of entries) {
    const source = toSource(entry);
    if (source.title === "") result.skipped.push({ at: entry.line, type: reportText(entry.type), key: reportText(entry.key), reason: "no-title" });
    else result.sources.push(source);
  }
  // Broken entries were found in a separate list; the report reads best in file order.
  result.skipped.sort((a, b) => a.at - b.at);
  return result;
}
