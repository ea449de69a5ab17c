// Entries that take fields from another entry of the file: a chapter from the
// volume it names in `crossref`, any entry from the `xdata` containers it
// lists. Fields the child lacks are inherited as BibTeX and biblatex do; the
// parent's title becomes the book title of a chapter or a conference paper.
import type { RawEntry } from "./bibtexScan";

/** Parts of a volume: the parent's title is their book title. */
const CONTAINED = new Set(["incollection", "inproceedings", "inbook", "bookinbook", "suppbook", "suppcollection", "inreference", "conference"]);

// Fields that describe the entry itself or the link, never the work the child is part of.
const NOT_INHERITED = new Set([
  "crossref", "xref", "xdata", "ids", "entryset", "entrysubtype", "execute", "label", "options", "presort", "related",
  "relatedoptions", "relatedstring", "relatedtype", "shorthand", "shorthandintro", "sortkey",
  "title", "subtitle", "titleaddon", "shorttitle", "sorttitle", "indextitle", "indexsorttitle",
]);

/** The parent's own title fields, under the names they take in a child. */
function renamedTitles(childType: string, parentType: string): readonly [string, string][] {
  if (CONTAINED.has(childType)) return [["title", "booktitle"], ["subtitle", "booksubtitle"], ["titleaddon", "booktitleaddon"]];
  if (childType === "article" && parentType === "periodical") return [["title", "journaltitle"], ["subtitle", "journalsubtitle"]];
  return [];
}

export interface MissingParent {
  entry: RawEntry;
  key: string;
}

// A chain of parents deeper than this is a loop or a hostile file.
const MAX_DEPTH = 8;

function keysIn(value: string | undefined): string[] {
  if (value === undefined) return [];
  return value
    .split(",")
    .map((k) => k.replace(/[{}]/g, "").trim())
    .filter((k) => k !== "");
}

/**
 * The entries with their inherited fields (a new field map where something was
 * inherited, the same entry otherwise) and every parent that was named but not
 * found. Keys are matched without regard to case, as BibTeX does.
 */
export function resolveCrossrefs(entries: readonly RawEntry[]): { entries: RawEntry[]; missing: MissingParent[] } {
  const byKey = new Map<string, RawEntry>();
  for (const entry of entries) {
    const key = entry.key.toLowerCase();
    if (!byKey.has(key)) byKey.set(key, entry);
  }
  const resolved = new Map<RawEntry, Map<string, string>>();
  const busy = new Set<RawEntry>();
  const missing: MissingParent[] = [];

  const fieldsOf = (entry: RawEntry, depth: number): Map<string, string> => {
    const done = resolved.get(entry);
    if (done) return done;
    const crossref = keysIn(entry.fields.get("crossref")).slice(0, 1);
    const xdata = keysIn(entry.fields.get("xdata"));
    if ((crossref.length === 0 && xdata.length === 0) || busy.has(entry) || depth > MAX_DEPTH) return entry.fields;
    busy.add(entry);
    const fields = new Map(entry.fields);
    const parentFields = (key: string): [RawEntry, Map<string, string>] | null => {
      const parent = byKey.get(key.toLowerCase());
      if (!parent || parent === entry) {
        missing.push({ entry, key });
        return null;
      }
      return [parent, fieldsOf(parent, depth + 1)];
    };
    for (const key of xdata) {
      const found = parentFields(key);
      if (!found) continue;
      for (const [name, value] of found[1]) if (!fields.has(name) && !NOT_INHERITED.has(name)) fields.set(name, value);
      // Data containers hold titles too; they are the child's own when it has none.
      for (const name of ["title", "subtitle", "titleaddon"]) {
        const value = found[1].get(name);
        if (value !== undefined && !fields.has(name)) fields.set(name, value);
      }
    }
    for (const key of crossref) {
      const found = parentFields(key);
      if (!found) continue;
      const [parent, inherited] = found;
      for (const [name, value] of inherited) if (!fields.has(name) && !NOT_INHERITED.has(name)) fields.set(name, value);
      for (const [from, to] of renamedTitles(entry.type, parent.type)) {
        const value = inherited.get(from);
        if (value !== undefined && !fields.has(to)) fields.set(to, value);
      }
    }
    busy.delete(entry);
    resolved.set(entry, fields);
    return fields;
  };

  const out = entries.map((entry) => {
    const fields = fieldsOf(entry, 0);
    return fields === entry.fields ? entry : { ...entry, fields };
  });
  return { entries: out, missing };
}
