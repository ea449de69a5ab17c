import type { Editor } from "@tiptap/core";
import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { EditorDoc } from "../../core/thesisTypes";
import { registerCurrentEditor } from "../../editor/currentEditor";
import { makeEditor } from "../../editor/schema/testEditor";
import { useViewHost } from "../../core/viewTestKit";
import { citationsTestStore } from "./citationsTestStore";
import { emptySource, type SourceFields } from "../sourceRecord";
import { useThesis } from "../../core/useThesis";
import { CitationDialog } from "./CitationDialog";
import { SourceForm } from "./SourceForm";

const thesisStore = citationsTestStore();
const view = useViewHost(thesisStore);
let editor: Editor | null = null;

beforeAll(() => {
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

afterEach(() => {
  registerCurrentEditor(null);
  editor?.destroy();
  editor = null;
});

const rossi: SourceFields = { ...emptySource(), type: "book", title: "Se questa è una città", authors: [{ family: "Didud", given: "Vezav" }], publisher: "Einaudi", place: "Torino", year: "1958" };
const bianchi: SourceFields = { ...emptySource(), type: "article", title: "La mobilità dolce", authors: [{ family: "Bianchi", given: "Luca" }], container: "Rivista", year: "2020" };

let ids: { rossi: string; bianchi: string };

beforeEach(() => {
  const state = thesisStore.getState();
  state.load(newThesis({ title: "Tesi" }, state.env), null);
  ids = { rossi: state.addSource(rossi)!.id, bianchi: state.addSource(bianchi)!.id };
});

function withEditor(doc: EditorDoc): Editor {
  editor = makeEditor(doc);
  editor.commands.focus("end");
  registerCurrentEditor(editor);
  return editor;
}

function open(citeId?: string): void {
  act(() => thesisStore.getState().openDialog("cite", citeId ? { citeId } : {}));
  act(() => view.render(<CitationDialog />));
}

const $ = (selector: string) => view.host().querySelector<HTMLElement>(selector);
const button = (label: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent === label)!;
const option = (id: string) => $(`[role=option][data-source-id="${id}"]`)!;

function type(input: HTMLInputElement, value: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function cites(ed: Editor): Record<string, unknown>[] {
  const found: Record<string, unknown>[] = [];
  ed.state.doc.descendants((node) => {
    if (node.type.name === "cite") found.push({ ...node.attrs });
  });
  return found;
}

/** The two dialogs that hand over to each other, as the app's dialog slot shows them. */
function TwoDialogs() {
  const dialog = useThesis((s) => s.dialog);
  if (dialog === "cite") return <CitationDialog />;
  if (dialog === "source") return <SourceForm />;
  return null;
}

const paragraph = (...content: EditorDoc["content"]): EditorDoc => ({ type: "doc", content: [{ type: "paragraph", content }] });

describe("the citation dialog", () => {
  it("inserts a citation of the chosen source with the trimmed page at the cursor", () => {
    const ed = withEditor(paragraph({ type: "text", text: "Come scrive l’autore" }));
    open();
    expect($("#cite-title")?.textContent).toBe("Cita una fonte");
    expect(button("Inserisci citazione").disabled).toBe(true);

    type($("input[type=search]") as HTMLInputElement, "bianc");
    expect([...view.host().querySelectorAll("[role=option]")].map((o) => o.getAttribute("data-source-id"))).toEqual([ids.bianchi]);
    act(() => option(ids.bianchi).click());
    type($("input.locator") as HTMLInputElement, " 23-25 ");
    act(() => button("Inserisci citazione").click());

    expect(cites(ed)).toEqual([expect.objectContaining({ sourceId: ids.bianchi, locator: "23-25" })]);
    expect(ed.getText()).toMatch(/^Come scrive l’autore/);
    expect(thesisStore.getState().dialog).toBeNull();
  });

  it("changes source and page of the edited citation in place, keeping its id", () => {
    const ed = withEditor(paragraph({ type: "text", text: "Prima " }, { type: "cite", attrs: { id: "c1", sourceId: ids.rossi, locator: "10" } }, { type: "text", text: " dopo" }));
    open("c1");
    expect($("#cite-title")?.textContent).toBe("Modifica citazione");
    expect(($("input.locator") as HTMLInputElement).value).toBe("10");
    expect(option(ids.rossi).getAttribute("aria-selected")).toBe("true");

    type($("input.locator") as HTMLInputElement, "12");
    act(() => option(ids.bianchi).click());
    act(() => button("Aggiorna").click());
    expect(cites(ed)).toEqual([expect.objectContaining({ id: "c1", sourceId: ids.bianchi, locator: "12" })]);
    expect(ed.getText()).toBe("Prima  dopo");
  });

  it("leaves a read-only chapter untouched and says why", () => {
    const ed = withEditor(paragraph({ type: "text", text: "Capitolo approvato" }));
    ed.setEditable(false);
    open();
    act(() => option(ids.rossi).click());
    act(() => button("Inserisci citazione").click());
    expect(cites(ed)).toEqual([]);
    expect(thesisStore.getState().toast).toMatchObject({ kind: "warn", text: "Il capitolo è in sola lettura: la citazione non è stata cambiata." });
    expect(thesisStore.getState().dialog).toBe("cite");
  });

  it.each([
    ["umanistico", "In nota apparirà (prima citazione)", "V. Didud, Se questa è una città, Einaudi, Torino 1958, p. 23."],
    ["apa", "Nel testo apparirà", "(Didud, 1958, p. 23)"],
  ])("previews the %s form of the chosen source with the page typed so far", (style, caption, text) => {
    thesisStore.getState().updateMeta({ citationStyle: style });
    withEditor(paragraph({ type: "text", text: "x" }));
    open();
    act(() => option(ids.rossi).click());
    type($("input.locator") as HTMLInputElement, "23");
    expect($(".preview .caption")?.textContent).toBe(caption);
    expect($(".preview .caption")?.nextElementSibling?.textContent).toBe(text);
  });

  it("with no sources sends to the source form and comes back with the new source chosen and the page kept", () => {
    thesisStore.getState().removeSource(ids.rossi);
    thesisStore.getState().removeSource(ids.bianchi);
    const ed = withEditor(paragraph({ type: "text", text: "x" }));
    act(() => thesisStore.getState().openDialog("cite"));
    act(() => view.render(<TwoDialogs />));
    expect(view.host().textContent).toContain("La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.");
    act(() => button("Aggiungi la prima fonte").click());
    expect(thesisStore.getState().dialog).toBe("source");

    type($("#source-title") as HTMLInputElement, "Lessico famigliare");
    act(() => button("Aggiungi alla bibliografia").click());
    const added = thesisStore.getState().project!.sources[0]!.id;
    expect(thesisStore.getState().dialog).toBe("cite");
    expect(option(added).getAttribute("aria-selected")).toBe("true");

    type($("input.locator") as HTMLInputElement, "7");
    act(() => button("Nuova fonte").click());
    act(() => button("Annulla").click());
    expect(($("input.locator") as HTMLInputElement).value).toBe("7");
    expect(option(added).getAttribute("aria-selected")).toBe("true");
    act(() => button("Inserisci citazione").click());
    expect(cites(ed)).toEqual([expect.objectContaining({ sourceId: added, locator: "7" })]);
  });
});
