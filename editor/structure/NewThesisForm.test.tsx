import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { NewThesisForm } from "./NewThesisForm";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

afterEach(() => {
  vi.restoreAllMocks();
});

/** Sets a value the way typing does, so React's change handler sees it. */
function type(field: HTMLInputElement | HTMLSelectElement, value: string): void {
  const proto = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(field, value);
    field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  });
}

const field = <T extends HTMLElement>(label: string) =>
  Array.from(view.host().querySelectorAll("label")).find((l) => l.textContent!.startsWith(label))!.querySelector<T>("input, select")!;
const button = (text: string) =>
  Array.from(view.host().querySelectorAll<HTMLButtonElement>("button")).find((b) => b.textContent!.includes(text))!;

describe("the new-thesis form", () => {
  it("offers the six kinds with the second chosen and the interface language as the thesis language", () => {
    act(() => view.render(<NewThesisForm onCancel={() => {}} />));
    const kinds = field<HTMLSelectElement>("Tipo");
    expect(kinds.options).toHaveLength(6);
    expect(kinds.value).toBe("Tesi di laurea magistrale");
    const languages = field<HTMLSelectElement>("Lingua della tesi");
    expect(languages.options).toHaveLength(184);
    expect(languages.value).toBe("it");
    expect(view.host().querySelector('[role="radio"][aria-checked="true"]')!.textContent).toBe("AaTimes New Roman");
  });

  it("starts a new unsaved thesis with the trimmed choices", () => {
    act(() => view.render(<NewThesisForm onCancel={() => {}} />));
    type(field("Titolo"), "  Porti del Tirreno  ");
    type(field("Il tuo nome"), " Anna Neri ");
    type(field("Tipo"), "Tesi di dottorato");
    type(field("Lingua della tesi"), "de");
    act(() => button("Lora").click());
    act(() => button("Inizia a scrivere").click());

    const state = thesisStore.getState();
    expect(state.filePath).toBeNull();
    expect(state.project!.meta).toMatchObject({
      title: "Porti del Tirreno",
      author: "Anna Neri",
      thesisType: "Tesi di dottorato",
      font: "lora",
      languages: { primary: "de", secondary: [] },
    });
  });

  it.each([
    [false, "Vecchia"],
    [true, ""],
  ])("asks before replacing a thesis with unsaved changes; answered %s", (answer, title) => {
    act(() => thesisStore.getState().load(newThesis({ title: "Vecchia" }, testEnv()), null));
    act(() => thesisStore.getState().updateMeta({ subtitle: "cambiata" }));
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(answer);
    act(() => view.render(<NewThesisForm onCancel={() => {}} />));
    act(() => button("Inizia a scrivere").click());
    expect(confirm).toHaveBeenCalledWith("Ci sono modifiche non salvate. Aprire comunque un’altra tesi?");
    expect(thesisStore.getState().project!.meta.title).toBe(title);
  });
});
