// Real-time suggestions: after a typed sentence end, and a pause, the finished
// sentence goes to the live check; an answer becomes a card. The typing path only
// notes a position and restarts a timer; positions follow later edits through each
// transaction's mapping, so nothing rescans the chapter while the student types.
import { Plugin, PluginKey, type Transaction } from "@tiptap/pm/state";
import type { EditorView } from "@tiptap/pm/view";
import { pickAi } from "./aiChoice";
import type { AiDeps } from "./aiCall";
import { askLiveCheck } from "./assistantRequests";
import type { AssistantStore } from "./assistantStore";
import { SENTENCE_END, blockText, countWords, docRange, sentenceHolding } from "./blockText";

export const LIVE_DEBOUNCE_MS = 2_200;
export const LIVE_INTERVAL_MS = 8_000;
const MIN_WORDS = 6;

export interface LiveDeps {
  ai: AiDeps;
  assistant: AssistantStore;
  /** The language the student is writing in now. */
  lang: () => string;
  now: () => number;
  newId: () => string;
  setTimer: (fn: () => void, ms: number) => unknown;
  clearTimer: (timer: unknown) => void;
}

export interface LiveSuggestions {
  plugin: Plugin;
  /** A card's sentence range as it stands now, or null once an edit went through it. */
  rangeOf(cardId: string): { from: number; to: number } | null;
  /** Stops the timer and any request in flight. */
  stop(): void;
}

interface Tracked {
  from: number;
  to: number;
}

/** The range after `tr`, or null when the transaction changed anything inside it. */
function mapped(tr: Transaction, range: Tracked): Tracked | null {
  let { from, to } = range;
  for (const map of tr.mapping.maps) {
    let touched = false;
    // Text added right before or after the sentence (the next one being typed) leaves it as it was.
    map.forEach((oldStart, oldEnd) => {
      if (oldEnd > from && oldStart < to) touched = true;
    });
    if (touched) return null;
    from = map.map(from, 1);
    to = map.map(to, -1);
  }
  return { from, to };
}

export const liveSuggestionsKey = new PluginKey("liveSuggestions");

export function createLiveSuggestions(deps: LiveDeps): LiveSuggestions {
  // Sentences are sent once per run of the app, whatever chapter they were in.
  const sent = new Set<string>();
  let lastSent = -Infinity;
  let pending: number | null = null;
  let timer: unknown = null;
  let view: EditorView | null = null;
  let inFlight: { range: Tracked; abort: AbortController } | null = null;
  const cards = new Map<string, Tracked>();

  function check(): void {
    timer = null;
    if (!view || pending === null) return;
    const settings = deps.ai.settings();
    if (!settings.realtimeSuggestions || !pickAi(settings.assistantAi, settings)) return;
    const now = deps.now();
    if (now - lastSent < LIVE_INTERVAL_MS) return;
    const state = view.state;
    const pos = Math.min(Math.max(pending, 0), state.doc.content.size);
    const $pos = state.doc.resolve(pos);
    if (!$pos.parent.isTextblock) return;
    const block = blockText($pos.parent, $pos.before());
    const index = block.map.lastIndexOf(pos - 1);
    if (index < 0) return;
    const sentence = sentenceHolding(block.text, index);
    if (countWords(sentence.text) < MIN_WORDS || sent.has(sentence.text)) return;
    sent.add(sentence.text);
    lastSent = now;
    const range = docRange(block, sentence.start, sentence.end);
    const abort = new AbortController();
    const flight = { range: range ?? { from: -1, to: -1 }, abort };
    inFlight?.abort.abort();
    inFlight = flight;
    askLiveCheck(deps.ai, sentence.text, block.text, deps.lang(), abort.signal).then(
      (answer) => {
        if (inFlight !== flight) return;
        inFlight = null;
        // An answer about a sentence the student has since changed is about text that is gone.
        if (!answer || (range && flight.range.from < 0)) return;
        const id = deps.newId();
        if (range) cards.set(id, flight.range);
        deps.assistant.getState().addCard({ id, suggestion: answer.suggestion, why: answer.why, sentence: sentence.text, from: flight.range.from, to: flight.range.to, at: deps.now() });
      },
      // The live check stays silent on failure: the student did not ask for it.
      () => {
        if (inFlight === flight) inFlight = null;
      },
    );
  }

  /**
   * Marks the check in flight as about text that is gone, then cancels it. In this order:
   * whatever hears the cancelling may stop the suggestions there and then.
   */
  function drop(flight: { range: { from: number; to: number }; abort: AbortController }): void {
    flight.range = { from: -1, to: -1 };
    flight.abort.abort();
  }

  function forget(): void {
    pending = null;
    cards.clear();
    if (inFlight) drop(inFlight);
  }

  function restart(at: number): void {
    pending = at;
    if (timer !== null) deps.clearTimer(timer);
    timer = deps.setTimer(check, LIVE_DEBOUNCE_MS);
  }

  function follow(tr: Transaction): void {
    if (pending !== null) pending = tr.mapping.map(pending);
    if (inFlight && inFlight.range.from >= 0) {
      const next = mapped(tr, inFlight.range);
      if (next) inFlight.range = next;
      else drop(inFlight);
    }
    for (const [id, range] of cards) {
      const next = mapped(tr, range);
      if (next) cards.set(id, next);
      else cards.delete(id);
    }
  }

  const plugin = new Plugin({
    key: liveSuggestionsKey,
    state: {
      // A new state is another chapter shown: what was tracked belonged to the old one.
      init: () => {
        forget();
        return null;
      },
      apply(tr: Transaction, value: null) {
        if (tr.docChanged) follow(tr);
        return value;
      },
    },
    props: {
      handleTextInput(_view, from, _to, text) {
        // Called before the text goes in: the position before it, mapped through the
        // insertion, lands just after the typed sentence end.
        if (SENTENCE_END.test(text.slice(-1))) restart(from);
        return false;
      },
    },
    view(editorView) {
      view = editorView;
      return {
        destroy() {
          if (view === editorView) view = null;
        },
      };
    },
  });

  return {
    plugin,
    rangeOf: (id) => cards.get(id) ?? null,
    stop() {
      if (timer !== null) deps.clearTimer(timer);
      timer = null;
      pending = null;
      inFlight?.abort.abort();
      inFlight = null;
    },
  };
}
