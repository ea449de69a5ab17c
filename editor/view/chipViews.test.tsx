import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { chapter, h, p, text, xref } from "../testNodes";
import { ChapterEditor } from "./ChapterEditor";
import { newFootnote } from "./editorCommands";
import { viewTestStore } from "./viewTestStore";


const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function open(...chapters: ReturnType<typeof chapter>[]) {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters }, null);
  act(() => view.render(<ChapterEditor />));
  return currentEditor()!;
}

const chips = () => [...view.host().querySelectorAll<HTMLElement>(".chip-xref")];
const withIds = (id: string, node: ReturnType<typeof p>) => ({ ...node, attrs: { id } });

describe("cross-reference chips", () => {
  // Introduzione is unnumbered; Teoria is chapter 1 and Metodo chapter 2 until Metodo moves up.
  const thesisChapters = () => [
    chapter("intro", "Introduzione", false, withIds("p0", p(text("Premessa")))),
    chapter("teoria", "Teoria", true, withIds("p1", p(text("Si veda "), xref("sec-metodo"), xref("gone")))),
    chapter("metodo", "Metodo", true, h(2, "sec-metodo", "Campione")),
  ];

  it("shows the target's label and follows it when chapters move", () => {
    open(...thesisChapters());
    act(() => thesisStore.getState().selectChapter("teoria"));
    expect(chips().map((c) => c.textContent)).toEqual(["§ 2.1", "rimando non valido"]);
    expect(chips()[0]!.title).toBe("Vai a: Campione  (Ctrl+clic)");
    act(() => thesisStore.getState().moveChapter(2, 1));
    expect(chips()[0]!.textContent).toBe("§ 1.1");
  });

  it("marks a broken reference and ignores Ctrl+click and double click on it, but follows a sound one", () => {
    open(...thesisChapters());
    act(() => thesisStore.getState().selectChapter("teoria"));
    const [sound, broken] = chips();
    expect(broken!.classList.contains("broken")).toBe(true);
    expect(broken!.title).toBe("Il punto di arrivo di questo rimando è stato eliminato");
    act(() => {
      broken!.dispatchEvent(new MouseEvent("click", { bubbles: true, ctrlKey: true }));
      broken!.dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));
    });
    expect(thesisStore.getState().currentChapterId).toBe("teoria");
    act(() => {
      sound!.dispatchEvent(new MouseEvent("click", { bubbles: true }));
    });
    expect(thesisStore.getState().currentChapterId).toBe("teoria");
    act(() => {
      sound!.dispatchEvent(new MouseEvent("click", { bubbles: true, ctrlKey: true }));
    });
    expect(thesisStore.getState().currentChapterId).toBe("metodo");
    expect(thesisStore.getState().scrollTarget).toBe("sec-metodo");
  });
});

describe("a new footnote", () => {
  it("is handed to the store at once, listed under the page, focused, and written from its field", () => {
    const editor = open(chapter("a", "Primo", true, withIds("p1", p(text("Testo")))));
    act(() => {
      editor.commands.setTextSelection(6);
      newFootnote(editor);
    });
    const stored = thesisStore.getState().project!.chapters[0]!.content.content[0]!.content!;
    expect(stored.map((n) => n.type)).toEqual(["text", "footnote"]);
    const id = String(stored[1]!.attrs!.id);
    const field = view.host().querySelector<HTMLTextAreaElement>(".note-text")!;
    expect(field.dataset.noteField).toBe(id);
    expect(view.host().querySelector(".chip-footnote")!.textContent).toBe("1");
    expect(document.activeElement).not.toBe(field);
    act(() => vi.advanceTimersByTime(60));
    expect(document.activeElement).toBe(field);

    act(() => {
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(field, "Vedi sopra.");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => vi.advanceTimersByTime(300));
    const note = thesisStore.getState().project!.chapters[0]!.content.content[0]!.content![1]!;
    expect(note.attrs!.text).toBe("Vedi sopra.");
    expect(view.host().querySelector<HTMLElement>(".chip-footnote")!.title).toBe("Vedi sopra.\nClic per modificare");
  });
});

describe("the notes area", () => {
  it("goes to a note's call in the text and deletes the note from the text", () => {
    const editor = open(
      chapter("a", "Primo", true, withIds("p1", p(text("Uno"), { type: "footnote", attrs: { id: "fn1", text: "Prima" } }, text(" due"), { type: "footnote", attrs: { id: "fn2", text: "Seconda" } }))),
    );
    const fields = () => [...view.host().querySelectorAll<HTMLTextAreaElement>(".note-text")].map((f) => f.value);
    expect(fields()).toEqual(["Prima", "Seconda"]);
    const entry = (i: number) => view.host().querySelectorAll<HTMLElement>(".note-entry")[i]!;
    act(() => entry(1).querySelector<HTMLButtonElement>(".note-number")!.click());
    expect((editor.state.selection as { node?: { attrs: { id: string } } }).node?.attrs.id).toBe("fn2");
    act(() => [...entry(0).querySelectorAll("button")].find((b) => b.textContent === "Elimina la nota")!.click());
    act(() => vi.advanceTimersByTime(300));
    expect(editor.getText()).toBe("Uno due");
    expect(fields()).toEqual(["Seconda"]);
    expect(view.host().querySelector(".chip-footnote")!.textContent).toBe("1");
  });
});

describe("citation chips", () => {
  const cite = (id: string, sourceId: string) => ({ type: "cite", attrs: { id, sourceId, locator: "" } });
  const source = { id: "s1", createdAt: 0, type: "book" as const, authors: [], editors: [], title: "Porti", container: "", publisher: "", place: "", year: "", volume: "", issue: "", pages: "", edition: "", doi: "", isbn: "", url: "", accessed: "", institution: "", note: "" };

  function openCites() {
    const state = thesisStore.getState();
    state.load(
      { ...newThesis({ title: "Tesi" }, state.env), sources: [source], chapters: [chapter("a", "A", true, withIds("p1", p(text("Come dice "), cite("k1", "s1"), cite("k2", "perduta"))))] },
      null,
    );
    act(() => view.render(<ChapterEditor />));
    return () => [...view.host().querySelectorAll<HTMLElement>(".chip-cite")];
  }

  it("shows note numbers in a note style, and opens the citation dialog on a double click", () => {
    const cites = openCites();
    expect(cites().map((c) => c.textContent)).toEqual(["1", "2"]);
    expect(cites()[0]!.title).toBe("Fonte s1\nDoppio clic per modificare");
    expect(cites()[1]!.classList.contains("broken")).toBe(true);
    expect(cites()[1]!.title).toBe("La fonte di questa citazione è stata eliminata");
    act(() => {
      cites()[0]!.dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));
    });
    expect(thesisStore.getState()).toMatchObject({ dialog: "cite", editingCiteId: "k1" });
  });

  it("shows the formatted citation in an author-date style, \"(…)\" while it has none", () => {
    const cites = openCites();
    act(() =>
      thesisStore.setState((s) => ({
        notesIndex: { ...s.notesIndex, noteStyle: false, numbers: {}, inline: { k1: [{ t: "(Rossi, ", i: false }, { t: "Porti", i: true }, { t: ")", i: false }] } },
      })),
    );
    expect(cites().map((c) => c.textContent)).toEqual(["(Rossi, Porti)", "(…)"]);
    expect(cites()[0]!.querySelector("i")!.textContent).toBe("Porti");
    expect(cites()[0]!.classList.contains("note-call")).toBe(false);
  });
});
