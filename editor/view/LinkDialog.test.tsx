import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { EditorNode } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { chapter, p, text } from "../testNodes";
import { ChapterEditor } from "./ChapterEditor";
import { LinkDialog } from "./LinkDialog";
import { viewTestStore } from "./viewTestStore";


const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

beforeAll(() => {
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

const linked = (node: EditorNode): EditorNode => ({ ...node, marks: [{ type: "link", attrs: { href: "https://vecchio.it" } }] });

/** Opens the chapter with the selection from..to, then the dialog on it. */
function openDialog(content: EditorNode[], from: number, to = from) {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters: [chapter("a", "A", true, { ...p(...content), attrs: { id: "p1" } })] }, null);
  act(() => view.render(<ChapterEditor />));
  act(() => {
    currentEditor()!.commands.setTextSelection({ from, to });
  });
  act(() => view.render(<><ChapterEditor /><LinkDialog /></>));
}

function fill(label: string, value: string) {
  const input = [...view.host().querySelectorAll("label")].find((l) => l.textContent?.startsWith(label))!.querySelector("input")!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function apply() {
  act(() => {
    view.host().querySelector<HTMLFormElement>(".link-dialog form")!.requestSubmit();
  });
}

const paragraph = () => currentEditor()!.getJSON().content![0]!.content!;

describe("the link dialog", () => {
  it.each([
    ["example.org", "https://example.org"],
    ["  HTTP://Example.org/a  ", "HTTP://Example.org/a"],
    ["mailto:relatore@uni.it", "mailto:relatore@uni.it"],
    ["ftp://archivio.it", "https://ftp://archivio.it"],
    ["javascript:alert(1)", "https://javascript:alert(1)"],
  ])("links the selection to %j as %j", (address, href) => {
    openDialog([text("leggi qui")], 7, 10);
    expect(view.host().querySelector("h2")!.textContent).toBe("Inserisci link");
    // Text is asked only when there is nothing selected to link.
    expect(view.host().textContent).not.toContain("Testo del link");
    fill("Indirizzo (URL)", address);
    apply();
    expect(paragraph()).toEqual([text("leggi "), { ...text("qui"), marks: [{ type: "link", attrs: expect.objectContaining({ href }) }] }]);
    expect(thesisStore.getState().dialog).toBeNull();
  });

  it("inserts the given text, or the address itself, followed by a space when nothing is selected", () => {
    openDialog([text("Fonte:")], 7);
    fill("Indirizzo (URL)", "www.istat.it");
    fill("Testo del link", "Istat");
    apply();
    expect(paragraph()).toEqual([
      text("Fonte:"),
      { ...text("Istat"), marks: [{ type: "link", attrs: expect.objectContaining({ href: "https://www.istat.it" }) }] },
      text(" "),
    ]);
  });

  it("edits the whole link the cursor is in, and an empty address removes it", () => {
    openDialog([text("vedi "), linked(text("sito vecchio"))], 10);
    expect(view.host().querySelector("h2")!.textContent).toBe("Modifica link");
    const field = view.host().querySelector<HTMLInputElement>("label input")!;
    expect(field.value).toBe("https://vecchio.it");
    fill("Indirizzo (URL)", "nuovo.it");
    apply();
    expect(paragraph()[1]).toEqual({ ...text("sito vecchio"), marks: [{ type: "link", attrs: expect.objectContaining({ href: "https://nuovo.it" }) }] });

    act(() => {
      currentEditor()!.commands.setTextSelection(10);
    });
    act(() => view.render(<ChapterEditor />));
    act(() => view.render(<><ChapterEditor /><LinkDialog /></>));
    fill("Indirizzo (URL)", "");
    apply();
    expect(paragraph()).toEqual([text("vedi sito vecchio")]);
  });
});
