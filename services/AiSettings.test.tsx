import { act } from "react";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createStore } from "zustand/vanilla";
import { useViewHost } from "../core/viewTestKit";
import { viewTestStore } from "../editor/view/viewTestStore";
import { startFakeAiServices, type FakeAiServices } from "../tools/fakeAiServices";
import type { AiSettings } from "./aiChoice";
import { AiEnvironmentContext, type AiEnvironment } from "./aiContext";
import { AiServiceSettings } from "./AiSettings";
import { createAssistantStore } from "./assistantStore";
import { fetchSend } from "./aiTransport";
import { GROQ_OPENAI_BASE_URL } from "../core/config";

const view = useViewHost(viewTestStore());
let fake: FakeAiServices;
beforeAll(async () => {
  fake = await startFakeAiServices();
});
afterAll(() => fake?.close());

function show(patch: Partial<AiSettings>) {
  const settings = createStore(() => ({
    settings: { anthropicKey: "", openaiBaseUrl: fake.openaiBase, openaiKey: "sk-test", openaiModel: "", assistantAi: "auto", realtimeSuggestions: true, ...patch },
  }));
  const env: AiEnvironment = {
    settings,
    updateSettings: async (next) => settings.setState((s) => ({ settings: { ...s.settings, ...next } })),
    deps: { settings: () => settings.getState().settings, send: fetchSend(fetch), fetch, anthropicBase: fake.claudeBase, timeoutMs: 10_000 },
    assistant: createAssistantStore(),
    cardRange: () => null,
    openExternal: () => undefined,
  };
  act(() =>
    view.render(
      <AiEnvironmentContext value={env}>
        <AiServiceSettings />
      </AiEnvironmentContext>,
    ),
  );
  return settings;
}

const buttons = (name: string) => [...view.host().querySelectorAll("button")].filter((b) => b.textContent?.startsWith(name));

async function test(index: number): Promise<string> {
  await act(async () => buttons("Prova")[index]!.click());
  for (let i = 0; i < 100 && !view.host().querySelectorAll('[role="status"]')[0]; i++) await act(() => new Promise((r) => setTimeout(r, 20)));
  return view.host().querySelector('[role="status"]')?.textContent ?? "";
}

describe("the AI settings", () => {
  it.each([
    ["the OpenAI-compatible service", {}, 1, "Funziona! The thesis analyses soft mobility in Italian cities."],
    ["an empty answer", { openaiModel: "fake-empty" }, 1, "Il servizio di IA ha dato una risposta vuota."],
    ["a 401", { openaiModel: "fake-401" }, 1, "HTTP 401: "],
    ["Claude", { anthropicKey: "sk-ant-ok" }, 0, "Funziona! The thesis analyses soft mobility in Italian cities."],
    ["a Claude refusal", { anthropicKey: "sk-ant-refuse" }, 0, "Claude ha rifiutato la richiesta"],
  ])("Prova with %s", async (_name, patch, index, shown) => {
    show(patch);
    expect(await test(index)).toContain(shown);
  });

  it("fills address and model from a preset and keeps the key", async () => {
    const settings = show({});
    await act(async () => buttons("Groq")[0]!.click());
    expect(settings.getState().settings).toMatchObject({ openaiBaseUrl: GROQ_OPENAI_BASE_URL, openaiModel: "llama-3.3-70b-versatile", openaiKey: "sk-test" });
    expect(view.host().querySelector(".note")?.textContent).toContain("Ora incolla qui sotto la chiave di Groq.");
    expect(buttons("Groq")[0]!.getAttribute("aria-pressed")).toBe("true");
  });
});
