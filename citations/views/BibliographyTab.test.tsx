import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { ThesisMeta } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { citationsTestStore } from "./citationsTestStore";
import { emptySource } from "../sourceRecord";
import { BibliographyTab } from "./BibliographyTab";

const thesisStore = citationsTestStore();
const view = useViewHost(thesisStore);

beforeEach(() => {
  const state = thesisStore.getState();
  state.load(newThesis({ title: "Tesi" }, state.env), null);
});

const show = () => act(() => view.render(<BibliographyTab />));
const meta = () => thesisStore.getState().project!.meta;
const card = (id: string) => view.host().querySelector<HTMLLabelElement>(`.style-card[data-style="${id}"]`)!;
const sample = (id: string) => card(id).querySelector(".sample")!.textContent;

describe("the bibliography settings tab", () => {
  it("shows the five styles with a sample of the built-in book, then of the thesis's first source", () => {
    show();
    expect([...view.host().querySelectorAll(".style-card strong")].map((s) => s.textContent)).toEqual([
      "Umanistico italiano (note)",
      "Chicago (note e bibliografia)",
      "APA 7 (autore-data)",
      "MLA 9 (autore-pagina)",
      "ISO 690 (autore-data)",
    ]);
    expect(card("umanistico").querySelector("input")!.checked).toBe(true);
    expect(sample("umanistico")).toBe("V. Didud, Se questa è una città, Einaudi, Torino 1958, p. 23.");
    expect(sample("mla")).toBe("(Didud 23)");

    act(() => {
      thesisStore.getState().addSource({ ...emptySource(), type: "book", title: "Il nome della rosa", authors: [{ family: "Eco", given: "Umberto" }], year: "1980" });
    });
    expect(sample("apa")).toBe("(Eco, 1980, p. 23)");
  });

  it.each<[string, Partial<ThesisMeta>]>([
    ['.style-card[data-style="iso690"] input', { citationStyle: "iso690" }],
    ['input[name="bibliography-mode"][value="all"]', { bibliographyMode: "all" }],
    ['input[name="notes-restart"][value="continuous"]', { notesRestart: "continuous" }],
  ])("choosing %s writes %j at once", (selector, written) => {
    show();
    act(() => view.host().querySelector<HTMLInputElement>(selector)!.click());
    expect(meta()).toMatchObject(written);
    expect(view.host().querySelector<HTMLInputElement>(selector)!.checked).toBe(true);
  });

  it("writes the bibliography title as it is typed", () => {
    show();
    const input = view.host().querySelector<HTMLInputElement>("#bibliography-title")!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, "Opere citate");
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(meta().bibliographyTitle).toBe("Opere citate");
  });
});
