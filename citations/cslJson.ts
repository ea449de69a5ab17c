// CSL-JSON as reference managers export it. The file is someone else's data: any
// member may be missing, of the wrong kind or absurd, and each is read only if it
// has the expected shape.
import { isRecord } from "../base/guards";
import { bareDoi } from "../core/doi";
import { reportText, type ImportResult } from "./importResult";
import { emptySource, type Person, type SourceFields, type SourceType } from "./sourceRecord";
import { collapseSpace } from "./whitespace";

// A Map, not an object: a type named "constructor" must not find Object's prototype.
const TYPES = new Map(Object.entries<SourceType>({
  book: "book",
  "article-journal": "article",
  "article-magazine": "article",
  "article-newspaper": "article",
  "paper-conference": "article",
  chapter: "chapter",
  thesis: "thesis",
  webpage: "web",
  "post-weblog": "web",
  report: "report",
}));

type Item = Record<string, unknown>;

function str(value: unknown): string {
  if (typeof value === "string") return collapseSpace(value);
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return "";
}

function persons(value: unknown): Person[] {
  if (!Array.isArray(value)) return [];
  const out: Person[] = [];
  for (const entry of value) {
    if (!isRecord(entry)) continue;
    // Particles are separate members in CSL ("van", "de"); the record keeps them in the family name.
    const particles = [str(entry["dropping-particle"]), str(entry["non-dropping-particle"])].filter((p) => p !== "");
    const bare = str(entry.family);
    const lower = bare.toLowerCase();
    const family = bare === "" ? "" : [...particles.filter((p) => !lower.startsWith(`${p.toLowerCase()} `)), bare].join(" ");
    if (family !== "") out.push({ family, given: str(entry.given) });
    else {
      // Organisations come as a literal name; they stay one family name, never split into words.
      const literal = str(entry.literal);
      if (literal !== "") out.push({ family: literal, given: "" });
    }
  }
  return out;
}

const pad = (part: string, index: number) => (index > 0 && /^\d$/.test(part) ? `0${part}` : part);

export function cslDate(value: unknown): string {
  if (!isRecord(value)) return "";
  const parts = value["date-parts"];
  if (Array.isArray(parts) && Array.isArray(parts[0]) && parts[0].length > 0) {
    // Only year, month and day exist; a longer list is junk and must not become a huge string.
    return (parts[0] as unknown[]).slice(0, 3).map((p, i) => pad(str(p), i)).join("-");
  }
  return str(value.raw);
}

function toSource(item: Item): SourceFields {
  const type = TYPES.get(str(item.type)) ?? "other";
  return {
    ...emptySource(),
    type,
    authors: persons(item.author),
    editors: persons(item.editor),
    title: str(item.title),
    container: str(item["container-title"]),
    publisher: str(item.publisher),
    place: str(item["publisher-place"]),
    year: cslDate(item.issued).slice(0, 4),
    volume: str(item.volume),
    issue: str(item.issue),
    pages: str(item.page),
    edition: str(item.edition),
    doi: bareDoi(str(item.DOI)),
    isbn: str(item.ISBN),
    url: str(item.URL),
    accessed: cslDate(item.accessed),
    institution: type === "thesis" ? str(item.publisher) : "",
    note: str(item.note),
  };
}

/**
 * Text that is not JSON throws the JSON reader's error, which the import shows
 * as the reason the file could not be read; any JSON value is read without throwing.
 */
export function parseCslJson(text: string): ImportResult {
  const data: unknown = JSON.parse(text);
  const items = Array.isArray(data) ? data : isRecord(data) && Array.isArray(data.items) ? data.items : [];
  const result: ImportResult = { sources: [], skipped: [], notes: [] };
  items.forEach((item: unknown, index) => {
    if (!isRecord(item)) {
      result.skipped.push({ at: index + 1, type: "", key: "", reason: "not-an-item" });
      return;
    }
    const source = toSource(item);
    if (source.title === "") result.skipped.push({ at: index + 1, type: reportText(str(item.type)), key: reportText(str(item.id)), reason: "no-title" });
    else result.sources.push(source);
  });
  return result;
}
