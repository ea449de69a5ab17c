// Reading a bibliography file into the thesis: what was added, what was already
// there and what the file held that could not become a source, each told apart.
import { t, type Labels } from "../../base/i18n";
import { splitDuplicates } from "../duplicates";
import { parseSourceFile } from "../importFile";
import { reportText, type SkippedEntry } from "../importResult";
import type { Source, SourceFields } from "../sourceRecord";

export interface ImportPlan {
  fresh: SourceFields[];
  duplicates: SourceFields[];
  skipped: SkippedEntry[];
}

/** Throws, with the reader's own message, only for a file that cannot be read at all. */
export function planImport(existing: readonly Source[], fileName: string, text: string): ImportPlan {
  const result = parseSourceFile(fileName, text);
  const { fresh, duplicates } = splitDuplicates(existing, result.sources);
  return { fresh, duplicates, skipped: result.skipped };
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
