// Reading a bibliography file into the thesis: what was added, what was already
// there and what the file held that could not become a source, each told apart.
import { t } from "../../base/i18n";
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

function reasonText(reason: SkippedEntry["reason"]): string {
  switch (reason) {
    case "unterminated":
      return t("parentesi graffe non chiuse");
    case "syntax":
      return t("un campo non è leggibile");
    case "oversized":
      return t("macro troppo grandi");
    case "no-title":
      return t("manca il titolo");
    case "not-an-item":
      return t("non è una voce");
  }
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
