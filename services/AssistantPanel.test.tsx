import { act } from "react";
import type { Editor } from "@tiptap/core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { createStore } from "zustand/vanilla";
import { useViewHost } from "../core/viewTestKit";
import type { EditorNode } from "../core/thesisTypes";
import { registerCurrentEditor } from "../editor/currentEditor";
import { makeEditor } from "../editor/schema/testEditor";
import { doc, p, text } from "../editor/testNodes";
import { viewTestStore } from "../editor/view/viewTestStore";
import { startFakeAiServices, type FakeAiServices } from "../tools/fakeAiServices";
import type { AiSettings } from "./aiChoice";
import { AiEnvironmentContext, type AiEnvironment } from "./aiContext";
import { AssistantPanel } from "./AssistantPanel";
import type { LookUpWord } from "./DictionaryWordResults";
import { createAssistantStore } from "./assistantStore";
import { fetchSend } from "./aiTransport";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);
let fake: FakeAiServices;
let editor: Editor | null = null;
let cardRanges: Record<string, { from: number; to: number }> = {};

beforeAll(async () => {
  fake = await startFakeAiServices();
});
afterAll(() => fake?.close());
afterEach(() => {
  registerCurrentEditor(null);
  editor?.destroy();
  editor = null;
});

const cite: EditorNode = { type: "cite", attrs: { id: "c1", sourceId: "s1", locator: "" } };

function environment(patch: Partial<AiSettings>): AiEnvironment {
  const settings = createStore(() => ({
    settings: { anthropicKey: "", openaiBaseUrl: fake.openaiBase, openaiKey: "sk-test", openaiModel: "", assistantAi: "auto", realtimeSuggestions: true, ...patch },
  }));
  return {
    settings,
    updateSettings: async (next) => settings.setState((s) => ({ settings: { ...s.settings, ...next } })),
    deps: { settings: () => settings.getState().settings, send: fetchSend(fetch), fetch, anthropicBase: fake.claudeBase, timeoutMs: 10_000 },
    assistant: createAssistantStore(),
    cardRange: (id) => cardRanges[id] ?? null,
    openExternal: () => undefined,
  };
}

function show(env: AiEnvironment, content: EditorNode[], caret: number, lookUpWord?: LookUpWord): void {
  editor = makeEditor(doc(...content));
  editor.commands.setTextSelection(caret);
  registerCurrentEditor(editor);
  act(() =>
    view.render(
      <AiEnvironmentContext value={env}>
        <AssistantPanel lookUpWord={lookUpWord} />
      </AiEnvironmentContext>,
    ),
  );
}

const button = (name: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent?.endsWith(name));
const texts = (selector: string) => [...view.host().querySelectorAll(selector)].map((e) => e.textContent);
const alert = () => view.host().querySelector('[role="alert"]')?.textContent ?? "";

async function click(name: string): Promise<void> {
  const target = button(name);
  if (!target) throw new Error(`no button ${name}`);
  await act(async () => target.click());
}

async function until(check: () => boolean): Promise<void> {
  for (let i = 0; i < 100 && !check(); i++) await act(() => new Promise((r) => setTimeout(r, 20)));
  expect(check()).toBe(true);
}

describe("the assistant panel", () => {
  it("hides the AI actions when the chosen service is not configured, even with another one ready", () => {
    show(environment({ assistantAi: "claude" }), [p(text("Il porto di Genova cresce ogni anno."))], 5);
    expect(button("Come migliorare la frase")).toBeUndefined();
    expect(button("Collega un servizio di IA")).toBeDefined();
    expect(texts("h3")[0]).toBe("Parola: «porto»");
  });

  it("improves the sentence and puts the chosen version in its place", async () => {
    show(environment({}), [p(text("Prima frase. Il porto cresce. Ultima frase."))], 17);
    await click("Come migliorare la frase");
    await until(() => texts(".rewrites li p").length > 0);
    expect(texts(".rewrites li > p")).toEqual(["Il porto cresce in modo più chiaro.", "Più chiara."]);
    await click("Sostituisci");
    expect(editor!.getText()).toBe("Prima frase. Il porto cresce in modo più chiaro. Ultima frase.");
    expect(view.host().querySelector(".rewrites")).toBeNull();
  });

  it.each([
    ["markup in the answer becomes plain characters", "fake-html", [p(text("Il porto cresce."))], "", '<img src=x onerror="alert(1)"> Il porto cresce.'],
    [
      "a sentence with a citation is left alone",
      "",
      [p(text("Il porto cresce "), cite, text(" ogni anno."))],
      "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.",
      "Il porto cresce   ogni anno.",
    ],
  ])("%s", async (_name, model, content, message, after) => {
    show(environment({ openaiModel: model }), content, 3);
    await click("Come migliorare la frase");
    await until(() => texts(".rewrites li").length > 0);
    await click("Sostituisci");
    expect(alert()).toContain(message);
    expect(editor!.state.doc.child(0).textBetween(0, editor!.state.doc.child(0).content.size, undefined, " ")).toBe(after);
    expect(editor!.view.dom.querySelector("img")).toBeNull();
  });

  it("leaves a locked chapter alone", async () => {
    show(environment({}), [p(text("Il porto cresce."))], 3);
    editor!.setEditable(false);
    await click("Come migliorare la frase");
    await until(() => texts(".rewrites li").length > 0);
    await click("Sostituisci");
    expect(editor!.getText()).toBe("Il porto cresce.");
  });

  it("shows the dictionaries' answers for the word once it settles, and puts a chosen one in its place", async () => {
    const asked: string[] = [];
    const lookUp: LookUpWord = async (word) => {
      asked.push(word);
      return [
        { synonyms: [], antonyms: [], idioms: [], source: "Vuoto" },
        { synonyms: ["scalo"], antonyms: [], idioms: ["porto di mare"], source: "Wiktionary (it)" },
      ];
    };
    show(environment({ assistantAi: "claude" }), [p(text("Il porto cresce."))], 5, lookUp);
    expect(asked).toEqual([]);
    await until(() => texts(".dictionary-result .chip").length > 0);
    expect(asked).toEqual(["porto"]);
    expect(texts(".dictionary-result h4, .dictionary-result li, .dictionary-result .why")).toEqual(["Sinonimi", "Modi di dire ed espressioni", "porto di mare", "Fonte: Wiktionary (it)"]);
    await act(async () => (view.host().querySelector(".dictionary-result .chip") as HTMLButtonElement).click());
    expect(editor!.getText()).toBe("Il scalo cresce.");
  });

  it("says when the dictionaries know the word but have nothing for it", async () => {
    show(environment({ assistantAi: "claude" }), [p(text("Il porto cresce."))], 5, async () => [{ synonyms: [], antonyms: [], idioms: [], source: "Mio" }]);
    await until(() => texts(".hint").includes("Nessun risultato nel dizionario aperto per questa parola."));
  });

  it("puts a synonym in place of a capitalised word with a capital", async () => {
    show(environment({}), [p(text("Studio del porto."))], 2);
    await click("Sinonimi, contrari e modi di dire con l’IA");
    await until(() => texts(".chip").length > 0);
    expect(texts(".chip")).toEqual(["ricerca · più generale", "indagine", "ignoranza"]);
    await act(async () => (view.host().querySelector(".chip") as HTMLButtonElement).click());
    expect(editor!.getText()).toBe("Ricerca del porto.");
  });

  it("applies a card at its tracked range, and refuses one whose sentence is gone", async () => {
    const env = environment({});
    show(env, [p(text("Uguale. Uguale."))], 1);
    cardRanges = { second: { from: 9, to: 16 } };
    const card = { suggestion: "Diversa.", why: "", sentence: "Uguale.", from: 9, to: 16, at: 0 };
    act(() => env.assistant.getState().addCard({ id: "gone", ...card }));
    act(() => env.assistant.getState().addCard({ id: "second", ...card }));
    await click("Applica");
    expect(editor!.getText()).toBe("Uguale. Diversa.");
    await click("Applica");
    expect(alert()).toContain("La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.");
    expect(env.assistant.getState().cards).toEqual([]);
  });
});
