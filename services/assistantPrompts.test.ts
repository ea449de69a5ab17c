import { describe, expect, it } from "vitest";
import { extractAssistantJson, readLiveCheck, readRewrites, readWordAlternatives, tutorSystemPrompt } from "./assistantPrompts";

describe("reading the assistant's answer", () => {
  it.each([
    ["a bare object", '{"ok":true}', { ok: true }],
    ["prose before and after", 'Certo! Ecco:\n{"rewrites":[{"text":"A.","why":"b"}]}\nBuon lavoro.', { rewrites: [{ text: "A.", why: "b" }] }],
    ["a fenced object with nested braces", '```json\n{"a":{"b":"}"}}\n```', { a: { b: "}" } }],
  ])("%s", (_name, answer, expected) => {
    expect(extractAssistantJson(answer)).toEqual(expected);
  });

  it.each([
    ["no braces", "Non saprei."],
    ["the last brace before the first", "} poi {"],
    ["an empty answer", ""],
  ])("fails on %s with the invalid-answer message", (_name, answer) => {
    expect(() => extractAssistantJson(answer)).toThrow("Risposta dell’IA non valida");
  });

  it("lets a parse error surface as it is", () => {
    expect(() => extractAssistantJson("{ not json }")).toThrow(SyntaxError);
  });

  it("keeps only fields of the expected type", () => {
    expect(readRewrites({})).toEqual([]);
    expect(readRewrites({ rewrites: [{ text: "Uno." }, { text: 3 }, "due"] })).toEqual([{ text: "Uno.", why: "" }]);
    expect(readWordAlternatives({ synonyms: ["studio", { word: "ricerca", note: "ampio" }], antonyms: [1, "ozio"], idioms: null })).toEqual({
      synonyms: [{ word: "studio", note: "" }, { word: "ricerca", note: "ampio" }],
      antonyms: ["ozio"],
      idioms: [],
    });
  });

  it.each([
    [{ ok: true, suggestion: "X." }, null],
    [{ ok: false }, null],
    [{ ok: false, suggestion: "Meglio.", why: "più breve" }, { suggestion: "Meglio.", why: "più breve" }],
    [{ suggestion: "Meglio." }, { suggestion: "Meglio.", why: "" }],
  ])("live check %j", (json, expected) => {
    expect(readLiveCheck(json)).toEqual(expected);
  });
});

it("names the language in English with its code", () => {
  expect(tutorSystemPrompt("it").split("\n")[0]).toBe(
    "You are an expert academic writing tutor helping a university student write a thesis in Italian (it).",
  );
});
