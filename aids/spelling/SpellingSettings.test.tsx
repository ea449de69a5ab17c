import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SpellingSettings, type SpellingSettingsValues } from "./SpellingSettings";

let host: HTMLDivElement;
let root: Root;
beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});
beforeEach(() => {
  host = document.createElement("div");
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const values: SpellingSettingsValues = { spellcheck: "languagetool", ltServer: "https://lt.example", ltUser: "", ltKey: "", personalWords: ["Folium", "Gulpease"] };

function render(overrides: Partial<SpellingSettingsValues> = {}) {
  const update = vi.fn();
  act(() => root.render(<SpellingSettings values={{ ...values, ...overrides }} update={update} />));
  return update;
}

describe("SpellingSettings", () => {
  it("offers the four ways and the server fields only for LanguageTool, the key as a password", () => {
    const update = render();
    const radios = [...host.querySelectorAll<HTMLInputElement>('input[type="radio"]')];
    expect(radios.map((r) => r.checked)).toEqual([true, false, false, false]);
    expect(host.querySelector('input[type="password"]')).not.toBeNull();
    act(() => radios[1]!.click());
    expect(update).toHaveBeenCalledWith({ spellcheck: "dictionaries" });
    render({ spellcheck: "off" });
    expect(host.querySelector("details")).toBeNull();
  });

  it("lists personal words as chips that remove themselves, or says there are none", () => {
    const update = render();
    act(() => host.querySelector<HTMLButtonElement>(".chip")!.click());
    expect(update).toHaveBeenCalledWith({ personalWords: ["Gulpease"] });
    render({ personalWords: [] });
    expect(host.textContent).toContain("Ancora nessuna parola.");
  });
});
