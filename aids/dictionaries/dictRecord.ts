// The record of an installed dictionary, an element of the settings list
// `customDicts`; its content is stored apart under its id.

export type DictKind = "spelling" | "thesaurus";
export type DictFormat = "hunspell" | "wordlist" | "json" | "mythes" | "table";
export type ImportKind = "auto" | "spelling" | "thesaurus" | "antonyms";

export interface DictRecord {
  id: string;
  name: string;
  lang: string;
  kind: DictKind;
  format: DictFormat;
  source: string;
  count: number;
  enabled: boolean;
  added: number;
}

export function newDictId(now: number, random: () => number): string {
  let tail = "";
  for (let i = 0; i < 6; i++) tail += Math.floor(random() * 36).toString(36);
  return `d${now.toString(36)}${tail}`;
}

const primary = (code: string) => (code.split(/[-_]/)[0] ?? "").toLowerCase();

export function sameLanguage(a: string, b: string): boolean {
  return primary(a) !== "" && primary(a) === primary(b);
}

/** Whether a dictionary serves this language for this kind of question. */
export function appliesTo(record: DictRecord, lang: string, kind: DictKind): boolean {
  return record.enabled && record.kind === kind && sameLanguage(record.lang, lang);
}

const FORMATS: readonly string[] = ["hunspell", "wordlist", "json", "mythes", "table"];

/** The well-formed records of the settings list; anything else a hand-edited file holds is skipped. */
export function dictRecords(list: readonly unknown[]): DictRecord[] {
  return list.filter((item): item is DictRecord => {
    if (typeof item !== "object" || item === null) return false;
    const r = item as Record<string, unknown>;
    return (
      typeof r.id === "string" &&
      typeof r.name === "string" &&
      typeof r.lang === "string" &&
      (r.kind === "spelling" || r.kind === "thesaurus") &&
      typeof r.format === "string" &&
      FORMATS.includes(r.format) &&
      typeof r.enabled === "boolean"
    );
  });
}
