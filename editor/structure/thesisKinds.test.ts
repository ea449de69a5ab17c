import { describe, expect, it } from "vitest";
import { thesisKindChoices } from "./thesisKinds";

describe("thesis kind choices", () => {
  const six = [
    "Tesi di laurea triennale",
    "Tesi di laurea magistrale",
    "Tesi di laurea magistrale a ciclo unico",
    "Tesi di dottorato",
    "Tesi di master",
    "Elaborato finale",
  ];
  it.each([
    ["one of the kinds", "Tesi di dottorato", six],
    ["empty", " ", six],
    ["written in another language", "Master’s thesis", [...six, "Master’s thesis"]],
  ])("with a stored kind %s", (_case, stored, choices) => {
    expect(thesisKindChoices(stored)).toEqual(choices);
  });
});
