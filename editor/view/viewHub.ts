// Node views show numbers and labels that live in the store (outline, notes
// index, sources, images). One subscription serves them all, and it wakes them
// only when one of those values changes, which typing alone never does.
import type { NoteEntry, NotesIndex } from "../../core/derived";
import type { ThesisState, ThesisStore } from "../../core/thesisStore";
import { subscribeUiLanguage } from "../../base/i18n";

export type Refresh = (state: ThesisState) => void;

export interface ViewHub {
  store: ThesisStore;
  /** Calls `refresh` now and whenever what node views show may have changed; returns the stop. */
  watch(refresh: Refresh): () => void;
  /** Wakes every view, for changes outside the store (the editor locked or unlocked). */
  refreshAll(): void;
  destroy(): void;
}

const shownBy = (s: ThesisState) => [s.outline, s.notesIndex, s.project?.sources, s.project?.images, s.project?.attachments, s.project?.surveys, s.project?.meta.languages.primary];

export function createViewHub(store: ThesisStore): ViewHub {
  const watchers = new Set<Refresh>();
  let last = shownBy(store.getState());
  const refreshAll = () => {
    const state = store.getState();
    for (const refresh of watchers) refresh(state);
  };
  const unsubscribe = store.subscribe((state) => {
    const now = shownBy(state);
    if (now.every((value, i) => value === last[i])) return;
    last = now;
    refreshAll();
  });
  // Chips carry interface texts ("rimando non valido", hover texts) that follow the interface language.
  const stopLanguage = subscribeUiLanguage(refreshAll);
  return {
    store,
    watch(refresh) {
      watchers.add(refresh);
      refresh(store.getState());
      return () => watchers.delete(refresh);
    },
    refreshAll,
    destroy() {
      unsubscribe();
      stopLanguage();
      watchers.clear();
    },
  };
}

// Lookups built once per value of the store rather than once per chip.
const entryMaps = new WeakMap<NotesIndex, Map<string, NoteEntry>>();
const idSets = new WeakMap<readonly { id: string }[], Map<string, { id: string }>>();

export function noteEntry(index: NotesIndex, id: string): NoteEntry | undefined {
  let map = entryMaps.get(index);
  if (!map) {
    map = new Map();
    for (const entries of Object.values(index.byChapter)) for (const entry of entries) map.set(entry.id, entry);
    entryMaps.set(index, map);
  }
  return map.get(id);
}

export function byId<T extends { id: string }>(list: readonly T[] | undefined, id: unknown): T | undefined {
  if (!list || typeof id !== "string") return undefined;
  let map = idSets.get(list);
  if (!map) {
    map = new Map(list.map((item) => [item.id, item]));
    idSets.set(list, map);
  }
  return map.get(id) as T | undefined;
}

/** The modifier a platform uses for "open this" clicks. */
export function clickKeyName(): string {
  return /mac/i.test(globalThis.navigator?.platform ?? "") ? "⌘" : "Ctrl";
}
