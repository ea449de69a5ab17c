import { Schema } from "@tiptap/pm/model";
import { EditorState } from "@tiptap/pm/state";
import { EditorView } from "@tiptap/pm/view";
import { afterEach, describe, expect, it } from "vitest";
import { HunspellChecker } from "../dictionaries/hunspell";
import { ITALIAN_AFF, ITALIAN_DIC } from "../dictionaries/testDictionaries";
import { acceptsAny } from "../dictionaries/lookup";
import { WordListChecker } from "../dictionaries/wordList";
import { createProofController, type ProofControllerDeps } from "./proofController";
import type { ProofMatch } from "./proofMatch";
import { proofPlugin, proofPluginKey } from "./proofPlugin";
import { FALLBACK_NOTICE } from "./proofRun";
import type { SpellcheckSetting } from "./proofStatus";
import { createProofStore, ignoreMatch } from "./proofStore";

const schema = new Schema({ nodes: { doc: { content: "paragraph+" }, paragraph: { content: "text*", toDOM: () => ["p", 0] }, text: {} } });
const hunspell = new HunspellChecker(ITALIAN_AFF, ITALIAN_DIC + "bella\nuna\n");
let views: EditorView[] = [];
afterEach(() => {
  for (const v of views) v.destroy();
  views = [];
});

function setup(text: string[], options: Partial<ProofControllerDeps> & { spellcheck?: SpellcheckSetting; hunspell?: boolean } = {}) {
  const { spellcheck = "dictionaries", hunspell: withHunspell = true, ...overrides } = options;
  const doc = schema.node("doc", null, text.map((t) => schema.node("paragraph", null, t ? [schema.text(t)] : [])));
  const view = new EditorView(document.createElement("div"), { state: EditorState.create({ doc, plugins: [proofPlugin()] }) });
  views.push(view);
  const timers: { run: () => void; ms: number }[] = [];
  const store = createProofStore();
  const sent: string[] = [];
  const controller = createProofController({
    view: () => view,
    lang: () => "it",
    setting: () => spellcheck,
    personal: () => new Set(["zorro"]),
    engine: {
      spelling: async () => {
        const checkers = withHunspell ? [hunspell] : [new WordListChecker(["casaa"])];
        return { hunspellNames: withHunspell ? ["Italiano"] : [], known: async (words: readonly string[]) => words.map((w) => acceptsAny(checkers, w)) };
      },
    },
    languageTool: async (t) => (sent.push(t), []),
    store,
    setTimer: (run, ms) => timers.push({ run, ms }),
    clearTimer: () => undefined,
    ...overrides,
  });
  const fire = async () => {
    const next = timers.shift()!;
    next.run();
    await new Promise((r) => setTimeout(r, 0));
    await new Promise((r) => setTimeout(r, 0));
    return next.ms;
  };
  const underlined = () =>
    proofPluginKey
      .getState(view.state)!
      .find()
      .map((d) => view.state.doc.textBetween(d.from, d.to));
  return { view, timers, store, controller, fire, underlined, sent };
}

describe("proof controller", () => {
  it("checks after the start delay and underlines what the dictionaries lack", async () => {
    const s = setup(["Una casaa bella", "Zorro e casa"]);
    s.controller.start();
    expect(await s.fire()).toBe(900);
    expect(s.underlined()).toEqual(["casaa"]);
    expect(s.store.getState()).toMatchObject({ proofCount: 1, proofBusy: false, proofError: null });
  });

  it("hides an ignored match at once and redraws nothing else", async () => {
    const s = setup(["Una casaa bella"]);
    s.controller.start();
    await s.fire();
    ignoreMatch(s.store, "FOLIUM_DICTIONARY|casaa");
    s.controller.redraw();
    expect(s.underlined()).toEqual([]);
    expect(s.store.getState().proofCount).toBe(0);
  });

  it("drops the underlines of a word added to the personal dictionary without checking anything again", async () => {
    const sent: string[] = [];
    const s = setup(["Una casaa bella", "Ancora Casaa e grammatica"], {
      spellcheck: "languagetool",
      languageTool: async (text) => {
        sent.push(text);
        const match = (m: RegExpExecArray, kind: ProofMatch["kind"]): ProofMatch => ({ offset: m.index, length: m[0].length, message: "", short: "", replacements: [], kind, ruleId: kind });
        return [...[...text.matchAll(/casaa/gi)].map((m) => match(m, "spelling")), ...[...text.matchAll(/grammatica/g)].map((m) => match(m, "grammar"))];
      },
    });
    s.controller.start();
    await s.fire();
    expect(s.underlined()).toEqual(["casaa", "Casaa", "grammatica"]);
    s.controller.wordsAdded(["casaa"]);
    expect(s.underlined()).toEqual(["grammatica"]);
    expect(s.timers).toEqual([]);
    expect(sent).toHaveLength(1);
  });

  it("waits 1500 ms after an edit and re-arms a check due while one runs", async () => {
    let release!: () => void;
    const slow: Promise<void> = new Promise((r) => (release = r));
    const s = setup(["Una casaa bella"], {
      spellcheck: "languagetool",
      languageTool: async () => (await slow, [] as ProofMatch[]),
    });
    s.controller.start();
    await s.fire();
    expect(s.store.getState().proofBusy).toBe(true);
    s.view.dispatch(s.view.state.tr.insertText("x", 1));
    s.controller.docChanged();
    expect(await s.fire()).toBe(1500);
    expect(s.timers).toEqual([]);
    release();
    await new Promise((r) => setTimeout(r, 0));
    expect(s.timers.map((t) => t.ms)).toEqual([0]);
  });

  it("waits while the chapter is still being laid out, then checks", async () => {
    let slices = 2;
    const s = setup(["Una casaa bella"], { layingOut: () => slices > 0 });
    s.controller.start();
    expect(await s.fire()).toBe(900);
    slices -= 1;
    expect(await s.fire()).toBe(200);
    expect(s.underlined()).toEqual([]);
    slices -= 1;
    expect(await s.fire()).toBe(200);
    expect(s.underlined()).toEqual(["casaa"]);
    expect(s.timers).toEqual([]);
  });

  it("falls back to the dictionaries when LanguageTool fails, and says so", async () => {
    const s = setup(["Una casaa bella"], { spellcheck: "languagetool", languageTool: async () => Promise.reject(new Error("LanguageTool 503")) });
    s.controller.start();
    await s.fire();
    expect(s.underlined()).toEqual(["casaa"]);
    expect(s.store.getState().proofError).toBe(FALLBACK_NOTICE);
  });

  it("underlines nothing without a mode, and nothing from a word list alone", async () => {
    const s = setup(["Una casaa bella"], { hunspell: false });
    s.controller.start();
    await s.fire();
    expect(s.underlined()).toEqual([]);
    expect(s.store.getState()).toMatchObject({ proofCount: 0, proofError: null });
  });
});

describe("status", () => {
  it("is busy from the start until the first check knows the mode, rather than saying there is no dictionary", async () => {
    for (const hunspell of [true, false]) {
      const s = setup(["Una casaa bella"], { hunspell });
      s.controller.start();
      expect(s.store.getState()).toMatchObject({ proofBusy: true, proofMode: null });
      await s.fire();
      expect(s.store.getState()).toMatchObject({ proofBusy: false, proofMode: hunspell ? "dictionaries" : null });
    }
  });

  it("records the language's mode for the status line", async () => {
    const s = setup(["Una casaa bella"], { spellcheck: "languagetool", hunspell: false });
    s.controller.start();
    await s.fire();
    expect(s.store.getState()).toMatchObject({ proofMode: "languagetool", proofHunspell: false, proofLang: "it" });
  });
});
