// What the fields of a BibTeX entry mean for a thesis source. The syntax is
// bibtexScan's job and inheritance bibtexCrossref's; here only names, types and
// cleaning are decided.
import { bareDoi } from "../core/doi";
import { reportText, type ImportNote, type ImportResult } from "./importResult";
import { ET_AL, parsePersons } from "./persons";
import { resolveCrossrefs } from "./bibtexCrossref";
import { scanBibtex, type RawEntry } from "./bibtexScan";
import { emptySource, type Person, type SourceFields, type SourceType } from "./sourceRecord";
import { cleanTexValue, cleanTexVerbatim, texNames } from "./texText";

// A Map, not an object: a type named "constructor" must not find Object's prototype.
const TYPES = new Map(Object.entries<SourceType>({
  article: "article",
  book: "book",
  booklet: "book",
  // Edited volumes: their editors stand where a book's authors would.
  collection: "book",
  proceedings: "book",
  mvbook: "book",
  mvcollection: "book",
  mvproceedings: "book",
  reference: "book",
  mvreference: "book",
  inbook: "chapter",
  incollection: "chapter",
  bookinbook: "chapter",
  suppbook: "chapter",
  suppcollection: "chapter",
  inreference: "chapter",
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

// Containers of fields for other entries, not works of their own.
const DATA_ONLY = new Set(["xdata", "set"]);

/**
 * Persons are cut at "and" before the braces go: "{Barnes and Noble}" and
 * "{World Health Organization}" are one name each, as BibTeX reads them.
 * "and others" closes the list with "et al.".
 */
function persons(raw: string | undefined, unknown: Set<string>): Person[] {
  if (raw === undefined) return [];
  const text = texNames(raw, unknown);
  const out: Person[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i <= text.length; i++) {
    const c = text[i];
    if (c === "{") depth++;
    else if (c === "}") depth = Math.max(0, depth - 1);
    else if (i === text.length || (depth === 0 && c === " " && text.slice(i, i + 5).toLowerCase() === " and ")) {
      const part = text.slice(start, i).trim();
      if (part.toLowerCase() === "others") out.push({ ...ET_AL });
      // One by one: spread into push, a list of a few hundred thousand names overflows the stack.
      else for (const person of parsePersons(part)) out.push(person);
      start = i + 5;
      i += 4;
    }
  }
  return out;
}

function firstYear(text: string): string {
  return /\d{4}/.exec(text)?.[0] ?? "";
}

function howPublishedUrl(raw: string | undefined): string {
  const linked = /\\url\s*\{([^{}]*)\}/.exec(raw ?? "")?.[1] ?? raw ?? "";
  const address = cleanTexVerbatim(linked);
  return /^https?:\/\/\S+$/i.test(address) ? address : "";
}

const join = (separator: string, ...parts: string[]) => parts.filter((p) => p !== "").join(separator);

function toSource(entry: RawEntry, unknown: Set<string>): SourceFields {
  const f = entry.fields;
  const text = (name: string) => {
    const raw = f.get(name);
    return raw === undefined ? "" : cleanTexValue(raw, unknown);
  };
  const verbatim = (name: string) => {
    const raw = f.get(name);
    return raw === undefined ? "" : cleanTexVerbatim(raw);
  };
  const first = (...values: string[]) => values.find((v) => v !== "") ?? "";
  const titled = (title: string, subtitle: string, addon: string) => join(". ", join(": ", text(title), text(subtitle)), text(addon));
  // Misc entries often give their address only as "howpublished = {\url{…}}".
  const url = verbatim("url") || howPublishedUrl(f.get("howpublished"));
  let type = TYPES.get(entry.type) ?? "other";
  if (type === "other" && url !== "") type = "web";
  const institution = first(text("school"), text("institution"));
  return {
    ...emptySource(),
    type,
    authors: persons(f.get("author"), unknown),
    editors: persons(f.get("editor"), unknown),
    title: titled("title", "subtitle", "titleaddon"),
    container: first(
      join(": ", text("journal"), text("journalsubtitle")),
      join(": ", text("journaltitle"), text("journalsubtitle")),
      titled("booktitle", "booksubtitle", "booktitleaddon"),
    ),
    // A report's institution and a manual's or a conference's organisation are who publishes it.
    publisher: first(text("publisher"), type === "thesis" ? "" : institution, text("organization")),
    place: first(text("address"), text("location")),
    year: first(firstYear(text("year")), firstYear(text("date"))),
    volume: text("volume"),
    issue: first(text("number"), text("issue")),
    pages: text("pages"),
    edition: text("edition"),
    doi: bareDoi(verbatim("doi")),
    isbn: verbatim("isbn"),
    url,
    accessed: verbatim("urldate"),
    institution,
    note: text("note"),
  };
}

function noteFor(entry: RawEntry, reason: ImportNote["reason"], detail: string): ImportNote {
  return { at: entry.line, type: reportText(entry.type), key: reportText(entry.key), reason, detail: reportText(detail) };
}

/** Never throws: whatever the file holds, the readable entries come back and the rest is listed. */
export function parseBibtex(text: string): ImportResult {
  const scanned = scanBibtex(text);
  const { entries, missing } = resolveCrossrefs(scanned.entries);
  const result: ImportResult = {
    sources: [],
    skipped: scanned.broken.map((b) => ({ at: b.line, type: reportText(b.type), key: reportText(b.key), reason: b.reason })),
    notes: missing.map((m) => noteFor(m.entry, "missing-parent", m.key)),
  };
  for (const entry of entries) {
    if (DATA_ONLY.has(entry.type)) continue;
    const unknown = new Set<string>();
    const source = toSource(entry, unknown);
    if (source.title === "") {
      result.skipped.push({ at: entry.line, type: reportText(entry.type), key: reportText(entry.key), reason: "no-title" });
      continue;
    }
    result.sources.push(source);
    if (unknown.size > 0) result.notes.push(noteFor(entry, "tex", [...unknown].join(", ")));
  }
  // Broken entries and notes were found in separate passes; the report reads best in file order.
  result.skipped.sort((a, b) => a.at - b.at);
  result.notes.sort((a, b) => a.at - b.at);
  return result;
}
