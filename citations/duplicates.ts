// Import reports how many entries were already in the thesis, so the split into
// fresh and known sources has to be visible here, with the very key the store's
// addSources applies.
import { sourceKey, withoutDuplicates } from "../core/thesisEdits";
import type { Source } from "./sourceRecord";

export { sourceKey, withoutDuplicates };

export interface DuplicateSplit<T> {
  fresh: T[];
  duplicates: T[];
}

export function splitDuplicates<T extends Partial<Source>>(existing: readonly Partial<Source>[], incoming: readonly T[]): DuplicateSplit<T> {
  const keys = new Set(existing.map(sourceKey));
  const fresh: T[] = [];
  const duplicates: T[] = [];
  for (const source of incoming) {
    const key = sourceKey(source);
    if (keys.has(key)) {
      duplicates.push(source);
    } else {
      keys.add(key);
      fresh.push(source);
    }
  }
  return { fresh, duplicates };
}
