import { describe, expect, it } from "vitest";
import { aiConfigured, pickAi, type AiSettings } from "./aiChoice";

const none: AiSettings = { anthropicKey: "", openaiBaseUrl: "https://api.openai.com/v1", openaiKey: "", openaiModel: "", assistantAi: "auto", realtimeSuggestions: true };
const claude = { ...none, anthropicKey: " sk-ant-x " };
const openai = { ...none, openaiKey: "sk-1" };
const ollama = { ...none, openaiBaseUrl: "http://127.0.0.1:11434/v1", openaiModel: "qwen2.5:7b" };
const both = { ...claude, openaiKey: "sk-1" };

describe("aiConfigured", () => {
  it.each([
    ["claude with a key", "claude", claude, true],
    ["claude with a blank key", "claude", { ...none, anthropicKey: "   " }, false],
    ["openai with a key", "openai", openai, true],
    ["openai keyless on loopback with a model", "openai", ollama, true],
    ["openai keyless on localhost with a model", "openai", { ...ollama, openaiBaseUrl: "http://localhost:11434/v1" }, true],
    // A keyless request to a remote service fails every time with 401.
    ["openai keyless on the default remote address with a model", "openai", { ...none, openaiModel: "gpt-4o-mini" }, false],
    ["openai keyless on loopback without a model", "openai", { ...ollama, openaiModel: "" }, false],
    ["openai with a key but no address", "openai", { ...openai, openaiBaseUrl: " " }, false],
    ["openai with a key and no http address", "openai", { ...openai, openaiBaseUrl: "file:///etc" }, false],
    ["an unknown kind", "gemini", both, false],
  ])("%s", (_name, kind, settings, expected) => {
    expect(aiConfigured(kind, settings)).toBe(expected);
  });
});

describe("pickAi", () => {
  it.each([
    ["off never picks", "off", both, null],
    ["auto prefers claude", "auto", both, "claude"],
    ["auto takes openai when claude is missing", "auto", openai, "openai"],
    ["auto with nothing", "auto", none, null],
    // An explicit choice never falls back: the student chose where their text goes.
    ["claude chosen without its key does not fall back", "claude", openai, null],
    ["openai chosen without it does not fall back", "openai", claude, null],
    ["openai chosen and configured", "openai", both, "openai"],
    ["an unknown choice", "gemini", both, null],
  ])("%s", (_name, choice, settings, expected) => {
    expect(pickAi(choice, settings)).toBe(expected);
  });
});
