import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import { makeEditor, typeText } from "../editor/schema/testEditor";
import { doc, p, text } from "../editor/testNodes";
import type { AiDeps, HttpAnswer, HttpCall } from "./aiCall";
import type { AiSettings } from "./aiChoice";
import { createAssistantStore, type AssistantStore } from "./assistantStore";
import { createLiveSuggestions, LIVE_DEBOUNCE_MS, type LiveSuggestions } from "./liveSuggestions";
import { replaceSentenceAt } from "./replaceText";

interface Call {
  sentence: string;
  signal: AbortSignal;
  answer(suggestion: string | null): void;
}

let editor: Editor;
let live: LiveSuggestions;
let assistant: AssistantStore;
let calls: Call[];
let timers: { fn: () => void; ms: number; cleared: boolean }[];
let clock: number;
let settings: AiSettings;

const flush = () => new Promise((r) => setTimeout(r, 0));

beforeEach(() => {
  calls = [];
  timers = [];
  clock = 100_000;
  settings = { anthropicKey: "", openaiBaseUrl: "http://127.0.0.1:11434/v1", openaiKey: "", openaiModel: "m", assistantAi: "auto", realtimeSuggestions: true };
  const send = (call: HttpCall, signal: AbortSignal) =>
    new Promise<HttpAnswer>((resolve) => {
      const user = (JSON.parse(call.body) as { messages: { content: string }[] }).messages[1]!.content;
      const sentence = /Sentence just written: «([^»]*)»/.exec(user)![1]!;
      calls.push({
        sentence,
        signal,
        answer: (suggestion) => {
          const content = suggestion === null ? '{"ok":true}' : `Ecco: {"ok":false,"suggestion":${JSON.stringify(suggestion)},"why":"più chiara"}`;
          resolve({ status: 200, body: JSON.stringify({ choices: [{ message: { content } }] }) });
        },
      });
    });
  const ai: AiDeps = { settings: () => settings, send, fetch, anthropicBase: "http://127.0.0.1:1", timeoutMs: 60_000 };
  assistant = createAssistantStore();
  let n = 0;
  live = createLiveSuggestions({
    ai,
    assistant,
    lang: () => "it",
    now: () => clock,
    newId: () => `card${++n}`,
    setTimer: (fn, ms) => {
      const timer = { fn, ms, cleared: false };
      timers.push(timer);
      return timer;
    },
    clearTimer: (timer) => ((timer as { cleared: boolean }).cleared = true),
  });
  editor = makeEditor(doc(p(text("Introduzione. "))));
  editor.registerPlugin(live.plugin);
  editor.commands.setTextSelection(editor.state.doc.content.size - 1);
});
afterEach(() => {
  live.stop();
  editor.destroy();
});

/** Lets the pause after the last sentence end pass. */
function pause(): void {
  const timer = timers.at(-1);
  if (!timer || timer.cleared) return;
  expect(timer.ms).toBe(LIVE_DEBOUNCE_MS);
  timer.cleared = true;
  timer.fn();
}

describe("real-time suggestions", () => {
  it("checks a finished sentence of six words once, after the pause, never a shorter one", async () => {
    typeText(editor, "Il porto cresce ogni anno.");
    pause();
    expect(calls).toHaveLength(0);
    typeText(editor, " Il porto cresce ogni anno ancora");
    expect(timers.filter((t) => !t.cleared)).toHaveLength(0);
    typeText(editor, ".");
    expect(calls).toHaveLength(0);
    pause();
    expect(calls.map((c) => c.sentence)).toEqual(["Il porto cresce ogni anno ancora."]);
    clock += 10_000;
    typeText(editor, " Il porto cresce ogni anno ancora.");
    pause();
    expect(calls).toHaveLength(1);
  });

  it.each([
    ["suggestions are off", 10_000, () => (settings.realtimeSuggestions = false)],
    ["no AI is configured", 10_000, () => (settings.openaiModel = "")],
    ["the AI is switched off", 10_000, () => (settings.assistantAi = "off")],
    ["the last check went less than 8 s ago", 5_000, () => undefined],
  ])("sends nothing when %s", (_name, wait, change) => {
    typeText(editor, "Prima frase di sei parole qui.");
    pause();
    change();
    clock += wait;
    typeText(editor, " Seconda frase di sei parole qui.");
    pause();
    expect(calls.map((c) => c.sentence)).toEqual(["Prima frase di sei parole qui."]);
  });

  it("checks the next sentence once 8 s have passed", () => {
    typeText(editor, "Prima frase di sei parole qui.");
    pause();
    clock += 8_000;
    typeText(editor, " Seconda frase di sei parole qui.");
    pause();
    expect(calls).toHaveLength(2);
  });

  it("makes a card whose range follows later edits, and Applica replaces it there", async () => {
    typeText(editor, "Il porto di Genova cresce molto ogni anno.");
    pause();
    calls[0]!.answer("Il porto di Genova cresce ogni anno.");
    await flush();
    const card = assistant.getState().cards[0]!;
    expect(card).toMatchObject({ sentence: "Il porto di Genova cresce molto ogni anno.", suggestion: "Il porto di Genova cresce ogni anno.", why: "più chiara" });
    // Text typed before the sentence moves it.
    editor.commands.insertContentAt(1, "Ora. ");
    const range = live.rangeOf(card.id)!;
    expect(range.from).toBe(card.from + 5);
    const result = replaceSentenceAt(editor.state, range.from, range.to, card.sentence, card.suggestion);
    if (!result.ok) throw new Error(result.message);
    editor.view.dispatch(result.tr);
    expect(editor.getText()).toBe("Ora. Introduzione. Il porto di Genova cresce ogni anno.");
  });

  it("drops an answer when its sentence changed meanwhile, and cancels the request", async () => {
    typeText(editor, "Il porto di Genova cresce molto ogni anno.");
    pause();
    const end = editor.state.doc.content.size - 1;
    editor.commands.insertContentAt(end - 5, " sempre");
    expect(calls[0]!.signal.aborted).toBe(true);
    calls[0]!.answer("Qualcosa.");
    await flush();
    expect(assistant.getState().cards).toEqual([]);
  });

  it("cancels the check of a sentence deleted whole, and drops its late answer", async () => {
    typeText(editor, "Il porto di Genova cresce molto ogni anno.");
    pause();
    // Whatever listens to the request's end may stop the suggestions there and then.
    calls[0]!.signal.addEventListener("abort", () => live.stop());
    const end = editor.state.doc.content.size - 1;
    editor.commands.deleteRange({ from: end - 42, to: end });
    expect(calls[0]!.signal.aborted).toBe(true);
    calls[0]!.answer("Qualcosa.");
    await flush();
    expect(assistant.getState().cards).toEqual([]);
    expect(editor.getText()).toBe("Introduzione. ");
  });

  it("keeps the answer and the card while the student types on after the sentence", async () => {
    typeText(editor, "Il porto di Genova cresce molto ogni anno.");
    pause();
    typeText(editor, " E poi");
    expect(calls[0]!.signal.aborted).toBe(false);
    calls[0]!.answer("Il porto di Genova cresce ogni anno.");
    await flush();
    const card = assistant.getState().cards[0]!;
    typeText(editor, " ancora");
    const range = live.rangeOf(card.id)!;
    const result = replaceSentenceAt(editor.state, range.from, range.to, card.sentence, card.suggestion);
    expect(result.ok).toBe(true);
  });

  it("forgets a card's range once the student edits inside it", async () => {
    typeText(editor, "Il porto di Genova cresce molto ogni anno.");
    pause();
    calls[0]!.answer("Il porto cresce.");
    await flush();
    const card = assistant.getState().cards[0]!;
    editor.commands.insertContentAt(card.from + 3, "grande ");
    expect(live.rangeOf(card.id)).toBeNull();
  });
});
