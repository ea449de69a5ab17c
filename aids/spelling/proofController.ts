// When and how the chapter is checked: 900 ms after the editor starts, 1500 ms
// after the last edit, 200 ms after a change of the checker's settings. Work
// happens off the typing path: a timer fires only once typing pauses, batches
// are awaited one by one, and a check due while one runs waits for it and then
// runs, rather than being lost. A check due while a chapter just shown is still
// being laid out in slices waits for them: together they held the page longer
// than either alone.

import type { EditorView } from "@tiptap/pm/view";
import type { DictionaryEngine } from "../dictionaries/dictionaryEngine";
import { blockTexts, type BlockText } from "./blockTexts";
import { dictionaryCheck, withoutKnownSpelling } from "./dictionaryCheck";
import type { ProofMatch, ProofMode } from "./proofMatch";
import { buildUnderlines, setUnderlines } from "./proofPlugin";
import { cachedMatches, newProofCache, runProof, type ProofCache } from "./proofRun";
import { checkerMode, type SpellcheckSetting } from "./proofStatus";
import type { ProofStore } from "./proofStore";
import { DecorationSet } from "@tiptap/pm/view";

export const START_DELAY_MS = 900;
export const EDIT_DELAY_MS = 1500;
export const SETTINGS_DELAY_MS = 200;
export const LAYOUT_WAIT_MS = 200;

export interface ProofControllerDeps {
  view(): EditorView | null;
  lang(): string;
  setting(): SpellcheckSetting;
  /** Personal words in lower case. */
  personal(): ReadonlySet<string>;
  engine: Pick<DictionaryEngine, "spelling">;
  languageTool(text: string, lang: string): Promise<ProofMatch[]>;
  store: ProofStore;
  setTimer(run: () => void, ms: number): unknown;
  clearTimer(timer: unknown): void;
  /** True while the chapter is still being laid out after it showed. */
  layingOut?(view: EditorView): boolean;
}

export interface ProofController {
  start(): void;
  view(): EditorView | null;
  docChanged(): void;
  /** The checker's settings changed: everything is checked anew. */
  settingsChanged(): void;
  /** Words joined the personal dictionary: their underlines go, and nothing is sent to be checked again. */
  wordsAdded(words: readonly string[]): void;
  redraw(): void;
  destroy(): void;
  readonly cache: ProofCache;
}

/** The block under the cursor and those after it first: what the writer is looking at. */
function nearCursorFirst(blocks: readonly BlockText[], head: number): BlockText[] {
  const at = Math.max(0, blocks.findIndex((b) => b.start + b.text.length >= head));
  return [...blocks.slice(at), ...blocks.slice(0, at)];
}

export function createProofController(deps: ProofControllerDeps): ProofController {
  const cache = newProofCache();
  let timer: unknown = null;
  let running = false;
  let again = false;
  let destroyed = false;
  let drawn: { mode: ProofMode; lang: string } | null = null;

  const schedule = (ms: number) => {
    if (destroyed) return;
    if (timer !== null) deps.clearTimer(timer);
    timer = deps.setTimer(() => {
      timer = null;
      const view = deps.view();
      if (view && deps.layingOut?.(view)) schedule(LAYOUT_WAIT_MS);
      else void run();
    }, ms);
  };

  function draw(): void {
    const view = deps.view();
    if (!view || destroyed) return;
    const current = drawn;
    const { set, count } = current
      ? buildUnderlines(view.state.doc, (text) => cachedMatches(cache, current.mode, current.lang, text), deps.store.getState().ignored)
      : { set: DecorationSet.empty, count: 0 };
    view.dispatch(setUnderlines(view.state, set));
    deps.store.setState({ proofCount: count });
  }

  async function run(): Promise<void> {
    if (running) {
      again = true;
      return;
    }
    running = true;
    try {
      const lang = deps.lang();
      const setting = deps.setting();
      const wantsDictionaries = setting === "languagetool" || setting === "dictionaries";
      const spelling = wantsDictionaries ? await deps.engine.spelling(lang) : { hunspellNames: [], known: async (words: readonly string[]) => words.map(() => false) };
      if (destroyed) return;
      const hasHunspell = spelling.hunspellNames.length > 0;
      const mode = checkerMode(setting, lang, hasHunspell);
      deps.store.setState({ proofMode: mode, proofHunspell: hasHunspell, proofLang: lang });
      const view = deps.view();
      if (!mode || !view) {
        drawn = null;
        draw();
        deps.store.setState({ proofCount: 0, proofError: null, proofBusy: false });
        return;
      }
      drawn = { mode, lang };
      const personal = deps.personal();
      const input = { known: spelling.known, names: spelling.hunspellNames, personal };
      const texts = nearCursorFirst(blockTexts(view.state.doc), view.state.selection.head).map((b) => b.text);
      deps.store.setState({ proofBusy: true });
      const error = await runProof(texts, cache, {
        mode,
        lang,
        hasHunspell,
        languageTool: async (text, l) => withoutKnownSpelling(await deps.languageTool(text, l), text, spelling.known, personal),
        dictionaries: (text, l) => dictionaryCheck(text, l, input),
        redraw: draw,
        cancelled: () => destroyed,
      });
      if (!destroyed) deps.store.setState({ proofError: error });
    } finally {
      running = false;
      if (!destroyed) deps.store.setState({ proofBusy: false });
      if (again && !destroyed) {
        again = false;
        schedule(0);
      }
    }
  }

  return {
    cache,
    view: () => deps.view(),
    start() {
      // Until the first check has asked for the language's dictionaries, the status line
      // could only guess that there are none.
      deps.store.setState({ proofBusy: true });
      schedule(START_DELAY_MS);
    },
    docChanged: () => schedule(EDIT_DELAY_MS),
    settingsChanged() {
      cache.matches.clear();
      schedule(SETTINGS_DELAY_MS);
    },
    wordsAdded(words) {
      const added = new Set(words.map((w) => w.toLowerCase()));
      for (const [key, matches] of cache.matches) {
        // The key ends with the block's text, which the offsets point into.
        const text = key.split("|").slice(2).join("|");
        const kept = matches.filter((m) => m.kind !== "spelling" || !added.has(text.slice(m.offset, m.offset + m.length).toLowerCase()));
        if (kept.length !== matches.length) cache.matches.set(key, kept);
      }
      draw();
    },
    redraw: draw,
    destroy() {
      destroyed = true;
      if (timer !== null) deps.clearTimer(timer);
    },
  };
}
