// Pure list and value edits the store's actions are made of. Each returns the
// input itself when nothing changes, so an action can tell a no-op from a change.
import { doiKey } from "./doi";
import type { Source, ThesisLanguages } from "./thesisTypes";

export const MAX_SECONDARY_LANGUAGES = 9;

/** Secondary codes without blanks, the primary or repeats, at most nine, in the order given. */
export function normalizeLanguages(primary: string, secondary: readonly string[]): ThesisLanguages {
  const kept: string[] = [];
  for (const code of secondary) {
    if (code.trim() === "" || code === primary || kept.includes(code)) continue;
    kept.push(code);
    if (kept.length === MAX_SECONDARY_LANGUAGES) break;
  }
  return { primary, secondary: kept };
}

/**
 * DOI first (it names exactly one work, with or without a resolver address in
 * front), then ISBN, then title and year; letter case never makes two records
 * of one work.
 */
export function sourceKey(source: Partial<Pick<Source, "doi" | "isbn" | "title" | "year">>): string {
  const doi = doiKey(source.doi ?? "");
  const isbn = (source.isbn ?? "").trim();
  const key = doi || isbn || `${(source.title ?? "").trim()}|${(source.year ?? "").trim()}`;
  return key.toLowerCase();
}

/** The entries of `incoming` that duplicate neither an existing source nor an earlier entry. */
export function withoutDuplicates<T extends Partial<Source>>(existing: readonly Source[], incoming: readonly T[]): T[] {
  const keys = new Set(existing.map(sourceKey));
  const accepted: T[] = [];
  for (const source of incoming) {
    const key = sourceKey(source);
    if (keys.has(key)) continue;
    keys.add(key);
    accepted.push(source);
  }
  return accepted;
}

export function updateById<T extends { id: string }>(list: T[], id: string, change: (item: T) => T): T[] {
  const index = list.findIndex((item) => item.id === id);
  if (index < 0) return list;
  const item = list[index]!;
  const next = change(item);
  if (next === item) return list;
  const out = list.slice();
  out[index] = next;
  return out;
}

export function removeById<T extends { id: string }>(list: T[], id: string): T[] {
  const index = list.findIndex((item) => item.id === id);
  return index < 0 ? list : [...list.slice(0, index), ...list.slice(index + 1)];
}

/** Right after the item with `afterId`; at the end when there is none or it is not found. */
export function insertAfter<T extends { id: string }>(list: readonly T[], afterId: string | null, item: T): T[] {
  const index = afterId === null ? -1 : list.findIndex((x) => x.id === afterId);
  if (index < 0) return [...list, item];
  return [...list.slice(0, index + 1), item, ...list.slice(index + 1)];
}

export function moveItem<T>(list: T[], from: number, to: number): T[] {
  const valid = (i: number) => Number.isInteger(i) && i >= 0 && i < list.length;
  if (!valid(from) || !valid(to) || from === to) return list;
  const out = list.slice();
  const [item] = out.splice(from, 1);
  out.splice(to, 0, item as T);
  return out;
}
