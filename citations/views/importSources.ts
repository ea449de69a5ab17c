// Reading a bibliography file into the thesis: what was added, what was already
// there and what the file held that could not become a source, each told apart.
import { t, type Labels } from "../../base/i18n";
import { splitDuplicates } from "../duplicates";
import { reportText, type ImportNote, type SkippedEntry } from "../importResult";
import type { Source, SourceFields } from "../sourceRecord";

export interface ImportPlan {
  fresh: SourceFields[];
  duplicates: SourceFields[];
  skipped: SkippedEntry[];
  notes: ImportNote[];
}

/** Throws, with the reader's own message, only for a file that cannot be read at all. */
export async function planImport(existing: readonly Source[], fileName: string, text: string): Promise<ImportPlan> {
  // The BibTeX reader carries a table of every TeX character: it loads when a file is imported, not with the app.
  const { parseSourceFile } = await import("../importFile");
  const result = parseSourceFile(fileName, text);
  const { fresh, duplicates } = splitDuplicates(existing, result.sources);
  return { fresh, duplicates, skipped: result.skipped, notes: result.notes };
}

export function importToast(added: number, alreadyThere: number): string {
  return alreadyThere > 0
    ? t("{n} fonti importate ({m} già presenti)", { n: added, m: alreadyThere })
    : t("{n} fonti importate", { n: added });
}

const REASON_TEXTS: Labels<SkippedEntry["reason"]> = {
  unterminated: () => t("parentesi graffe non chiuse"),
  syntax: () => t("un campo non è leggibile"),
  oversized: () => t("macro troppo grandi"),
  "no-title": () => t("manca il titolo"),
  "not-an-item": () => t("non è una voce"),
};

function reasonText(reason: SkippedEntry["reason"]): string {
  return REASON_TEXTS[reason]();
}

/** A broken file may hold thousands of bad entries; the report names the first ones and counts the rest. */
export const REPORT_LINES = 20;

/** One line per skipped entry; every part taken from the file is shortened first. */
export function skippedLine(entry: SkippedEntry): string {
  const name = [entry.type ? `@${reportText(entry.type)}` : "", reportText(entry.key)].filter(Boolean).join(" ");
  return t("Voce {at} {name} non importata: {reason}", { at: entry.at, name, reason: reasonText(entry.reason) })
    .replace(/\s+/g, " ")
    .trim();
}

export function skippedReport(skipped: readonly SkippedEntry[]): string[] {
  const lines = skipped.slice(0, REPORT_LINES).map(skippedLine);
  const rest = skipped.length - lines.length;
  if (rest > 0) lines.push(t("… e altre {n} voci non importate", { n: rest }));
  return lines;
}

function noteText(note: ImportNote): string {
  const detail = reportText(note.detail);
  return note.reason === "tex"
    ? t("comandi TeX non convertiti, tolti dal testo: {commands}", { commands: detail })
    : t("la voce collegata {key} non è nel file", { key: detail });
}

/** What the student should check in entries that were imported: TeX left out, parents not found. */
export function noteLine(note: ImportNote): string {
  const name = [note.type ? `@${reportText(note.type)}` : "", reportText(note.key)].filter(Boolean).join(" ");
  return t("Voce {at} {name}: {note}", { at: note.at, name, note: noteText(note) }).replace(/\s+/g, " ").trim();
}

export function notesReport(notes: readonly ImportNote[]): string[] {
  const lines = notes.slice(0, REPORT_LINES).map(noteLine);
  const rest = notes.length - lines.length;
  if (rest > 0) lines.push(t("… e altre {n} segnalazioni", { n: rest }));
  return lines;
}

/** The whole import summary: entries not imported first, then what to check in the imported ones. */
export function importReport(plan: Pick<ImportPlan, "skipped" | "notes">): string[] {
  return [...skippedReport(plan.skipped), ...notesReport(plan.notes)];
}
