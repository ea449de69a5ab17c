import { act } from "react";
import { useViewHost } from "../../core/viewTestKit";
import { describe, expect, it, vi } from "vitest";
import { SpellingSettings, type SpellingSettingsValues } from "./SpellingSettings";

const view = useViewHost();

const values: SpellingSettingsValues = { spellcheck: "languagetool", ltServer: "https://lt.example", ltUser: "", ltKey: "", personalWords: ["Folium", "Gulpease"] };

function render(overrides: Partial<SpellingSettingsValues> = {}) {
  const update = vi.fn();
  act(() => view.render(<SpellingSettings values={{ ...values, ...overrides }} update={update} />));
  return update;
}

describe("SpellingSettings", () => {
  it("offers the four ways and the server fields only for LanguageTool, the key as a password", () => {
    const update = render();
    const radios = [...view.host().querySelectorAll<HTMLInputElement>('input[type="radio"]')];
    expect(radios.map((r) => r.checked)).toEqual([true, false, false, false]);
    expect(view.host().querySelector('input[type="password"]')).not.toBeNull();
    act(() => radios[1]!.click());
    expect(update).toHaveBeenCalledWith({ spellcheck: "dictionaries" });
    render({ spellcheck: "off" });
    expect(view.host().querySelector("details")).toBeNull();
  });

  it("lists personal words as chips that remove themselves, or says there are none", () => {
    const update = render();
    act(() => view.host().querySelector<HTMLButtonElement>(".chip")!.click());
    expect(update).toHaveBeenCalledWith({ personalWords: ["Gulpease"] });
    render({ personalWords: [] });
    expect(view.host().textContent).toContain("Ancora nessuna parola.");
  });
});
