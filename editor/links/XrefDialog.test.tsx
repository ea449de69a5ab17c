import { act } from "react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { currentEditor } from "../currentEditor";
import { anchor, chapter, figure, h, p, text } from "../testNodes";
import { XrefDialog } from "./XrefDialog";

vi.mock("../currentEditor", () => ({ currentEditor: vi.fn(() => null) }));

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

beforeAll(() => {
  // jsdom has no modal dialogs; the view only needs the call to open one.
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
  HTMLDialogElement.prototype.close = function (this: HTMLDialogElement) {
    this.removeAttribute("open");
  };
});

beforeEach(() => {
  const state = thesisStore.getState();
  const chapters = [
    chapter("a", "Metodo", true, h(2, "sa", "Campione"), p(text("qui"), anchor("ba"))),
    chapter("b", "Risultati", true, h(2, "sb", "Dati"), h(3, "sb1", ""), figure("fb", "Porti")),
  ];
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters }, null);
  state.openDialog("xref");
  act(() => view.render(<XrefDialog />));
});

const q = (selector: string) => view.host().querySelector(selector);
const rows = () => [...view.host().querySelectorAll(".xref-list button")].map((b) => b.textContent);
const button = (label: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent === label)!;

function type(value: string): void {
  const input = q("input[type=search]") as HTMLInputElement;
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    setValue.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("the cross-reference dialog", () => {
  it("opens on the whole outline with its hint, the search focused", () => {
    expect(q("h2")?.textContent).toBe("Inserisci un rimando interno");
    expect(q(".hint")?.textContent).toMatch(/crea prima un segnalibro con il pulsante  della barra\.$/);
    expect(q(".hint svg")).not.toBeNull();
    expect(document.activeElement).toBe(q("input[type=search]"));
    expect(rows()).toEqual([
      "Capitolo 1Metodo",
      "§§ 1.1Campione",
      "«Segnalibro»Segnalibro",
      "Capitolo 2Risultati",
      "§§ 2.1Dati",
      "↳§ 2.1.1Senza titolo",
      "Fig. 2.1Porti",
    ]);
  });

  it("narrows by search and kind, and says so when nothing is left", () => {
    type(" 2.1 ");
    expect(rows()).toEqual(["§§ 2.1Dati", "↳§ 2.1.1Senza titolo", "Fig. 2.1Porti"]);
    act(() => button("Figure").click());
    expect(button("Figure").getAttribute("aria-pressed")).toBe("true");
    expect(rows()).toEqual(["Fig. 2.1Porti"]);
    act(() => button("Segnalibri").click());
    expect(rows()).toEqual([]);
    expect(q(".xref-empty")?.textContent).toBe(
      "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.",
    );
  });

  it.each([
    [true, [["focus", false], ["insertXref", "fb"], ["run"]]],
    [false, []],
  ])("leaves the modal, then inserts a reference at the cursor only into an editable text (%s)", (editable, expected) => {
    const calls: unknown[][] = [];
    // Focus cannot return to the text while the modal dialog is still open.
    const chain = {
      focus: () => (calls.push(["focus", q("dialog")?.hasAttribute("open")]), chain),
      insertXref: (id: string) => (calls.push(["insertXref", id]), chain),
      run: () => (calls.push(["run"]), true),
    };
    vi.mocked(currentEditor).mockReturnValue({ isEditable: editable, chain: () => chain } as unknown as ReturnType<typeof currentEditor>);
    type("porti");
    act(() => (view.host().querySelector(".xref-list button") as HTMLButtonElement).click());
    expect(calls).toEqual(expected);
    expect(thesisStore.getState().dialog).toBeNull();
  });
});
