// The in-memory state the assistant's views share. Cards and the sentences already
// sent live only while the app runs.
import { createStore, type StoreApi } from "zustand/vanilla";

export interface SuggestionCard {
  id: string;
  /** The improved sentence. */
  suggestion: string;
  why: string;
  /** The sentence as it was written. */
  sentence: string;
  /** Its document range when it had one, else -1; kept current through later edits. */
  from: number;
  to: number;
  at: number;
}

export interface AssistantState {
  cards: SuggestionCard[];
  addCard(card: SuggestionCard): void;
  removeCard(id: string): void;
  /** Moves every recorded range through one change of the document. */
  mapCards(map: (pos: number, assoc: number) => { pos: number; deleted: boolean }): void;
}

export type AssistantStore = StoreApi<AssistantState>;

const MAX_CARDS = 20;

export function createAssistantStore(): AssistantStore {
  return createStore<AssistantState>((set) => ({
    cards: [],
    addCard: (card) => set((s) => ({ cards: [card, ...s.cards].slice(0, MAX_CARDS) })),
    removeCard: (id) => set((s) => ({ cards: s.cards.filter((c) => c.id !== id) })),
    mapCards: (map) =>
      set((s) => {
        if (!s.cards.some((c) => c.from >= 0)) return s;
        return {
          cards: s.cards.map((c) => {
            if (c.from < 0) return c;
            const from = map(c.from, 1);
            const to = map(c.to, -1);
            // A range edited inside is no longer the sentence the card was written for.
            if (from.deleted || to.deleted || to.pos < from.pos) return { ...c, from: -1, to: -1 };
            return from.pos === c.from && to.pos === c.to ? c : { ...c, from: from.pos, to: to.pos };
          }),
        };
      }),
  }));
}
