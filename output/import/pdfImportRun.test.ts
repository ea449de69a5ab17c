import { afterEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import { storeKit } from "../../core/storeTestKit";
import type { EditorDoc } from "../../core/thesisTypes";
import { makeEditor } from "../../editor/schema/testEditor";
import { enc, nodeText } from "./importTestKit";
import { pageImageScale, pdfRange, runPdfImport, sha256Hex, type PdfChoice, type PdfImportTarget } from "./pdfImportRun";
import { fakePdf } from "./pdfTestKit";

const FILE = { name: "Articolo.pdf", bytes: enc("%PDF-1.7 finto ma con un hash") };
const TEXT_PAGE = ["Il testo della pagina prosegue su questa riga", "e finisce su quella dopo."];

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

/** The sample thesis with chapter B current; with `cursor`, an editor showing B whose text flushes into the store. */
function setup(options: { cursor?: boolean; viewLang?: string } = {}) {
  const kit = storeKit();
  kit.store.getState().load(kit.sample(), null);
  kit.store.getState().selectChapter("cB");
  if (options.viewLang) kit.store.setState({ viewLang: options.viewLang });
  if (options.cursor) {
    editor = makeEditor(kit.store.getState().project!.chapters[1]!.content);
    editor.commands.setTextSelection(editor.state.doc.content.size - 1);
  }
  const target: PdfImportTarget = {
    store: kit.store,
    editor: () => editor,
    flush: () => editor && kit.store.getState().updateChapter("cB", { content: editor.getJSON() as EditorDoc }),
  };
  const progress: string[] = [];
  const run = (pdf: ReturnType<typeof fakePdf>, choice: PdfChoice) => runPdfImport(target, FILE, pdf, choice, (text) => progress.push(text));
  return { store: kit.store, run, progress, chapters: () => kit.store.getState().project!.chapters };
}

const types = (doc: EditorDoc) => doc.content!.map((n) => (n.type === "pdfPage" ? `pdfPage ${String(n.attrs?.page)}` : `${n.type}: ${nodeText(n)}`));

describe("attaching locked pages", () => {
  it("stores every page slot, the hash and the file, and puts pages 3–5 of 10 in a new unnumbered chapter after the current one", async () => {
    const { store, run, progress, chapters } = setup();
    const pdf = fakePdf(Array.from({ length: 10 }, () => []));
    const toast = await run(pdf, { mode: "locked", place: "chapter", range: { first: 3, last: 5 } });
    const [attachment] = store.getState().project!.attachments;
    expect(attachment!.pageImages.map((slot) => slot?.src ?? null)).toEqual([null, null, "data:image/jpeg;base64,cGFnZQ3", "data:image/jpeg;base64,cGFnZQ4", "data:image/jpeg;base64,cGFnZQ5", null, null, null, null, null]);
    expect(attachment).toMatchObject({ name: "Articolo.pdf", pages: 10, sha256: await sha256Hex(FILE.bytes), pdf: btoa("%PDF-1.7 finto ma con un hash") });
    expect(attachment!.sha256).toMatch(/^[0-9a-f]{64}$/);
    expect(chapters().map((c) => [c.title, c.numbered])).toEqual([["A", false], ["B", true], ["Articolo", false], ["C", true]]);
    expect(types(chapters()[2]!.content)).toEqual(["pdfPage 3", "pdfPage 4", "pdfPage 5"]);
    expect(chapters()[2]!.content.content![0]!.attrs).toMatchObject({ attachmentId: attachment!.id });
    expect(store.getState().currentChapterId).toBe(chapters()[2]!.id);
    expect(progress).toEqual(["Preparo le pagine: 1 di 3", "Preparo le pagine: 2 di 3", "Preparo le pagine: 3 di 3", "Allego il documento originale…"]);
    expect(toast).toBe("3 pagine di «Articolo.pdf» allegate, non modificabili");
  });

  it("inserts a single page at the cursor of the open chapter", async () => {
    const { store, run, chapters } = setup({ cursor: true });
    const toast = await run(fakePdf([[], []]), { mode: "locked", place: "cursor", range: { first: 2, last: 2 } });
    expect(types(chapters()[1]!.content)).toContain("pdfPage 2");
    expect(chapters()).toHaveLength(3);
    expect(store.getState().project!.attachments[0]!.pageImages.map(Boolean)).toEqual([false, true]);
    expect(toast).toBe("1 pagina di «Articolo.pdf» allegata, non modificabile");
  });
});

describe("integrating the text", () => {
  it("puts the text at the cursor, reporting each page read, and attaches nothing", async () => {
    const { store, run, progress, chapters } = setup({ cursor: true });
    const toast = await run(fakePdf([TEXT_PAGE, TEXT_PAGE]), { mode: "editable", place: "cursor", range: { first: 1, last: 2 } });
    const page = "paragraph: Il testo della pagina prosegue su questa riga e finisce su quella dopo.";
    expect(types(chapters()[1]!.content).filter((t) => t === page)).toHaveLength(2);
    expect(store.getState().project!.attachments).toEqual([]);
    expect(progress).toEqual(["Leggo il testo…", "Leggo il testo: pagina 1 di 2", "Leggo il testo: pagina 2 di 2"]);
    expect(toast).toBe("Testo di «Articolo.pdf» integrato nella tesi: ora puoi modificarlo");
  });

  it.each([
    ["no editor is showing", {}],
    ["the editor shows a translation", { cursor: true, viewLang: "en" }],
  ])("goes into a new numbered chapter when %s", async (_, options) => {
    const { run, chapters } = setup(options);
    await run(fakePdf([TEXT_PAGE]), { mode: "editable", place: "cursor", range: { first: 1, last: 1 } });
    expect(chapters().map((c) => [c.title, c.numbered])).toEqual([["A", false], ["B", true], ["Articolo", true], ["C", true]]);
  });

  it("fails, adding nothing, when the pages hold no text", async () => {
    const { store, run, chapters } = setup({ cursor: true });
    const before = chapters().map((c) => types(c.content));
    await expect(run(fakePdf([[], []]), { mode: "editable", place: "chapter", range: { first: 1, last: 2 } })).rejects.toThrow(
      "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.",
    );
    expect(chapters().map((c) => types(c.content))).toEqual(before);
    expect(store.getState().project!.attachments).toEqual([]);
  });
});

describe("range and scale", () => {
  it.each([
    [true, 4, 2, 10, { first: 1, last: 10 }],
    [false, 3, 5, 10, { first: 3, last: 5 }],
    [false, 0, 99, 10, { first: 1, last: 10 }],
    [false, 7, 2, 10, { first: 7, last: 7 }],
    [false, Number.NaN, 2.6, 10, { first: 1, last: 3 }],
  ])("all=%s, from %s to %s of %s pages → %j", (all, from, to, pages, expected) => {
    expect(pdfRange(all, from, to, pages)).toEqual(expected);
  });

  it.each([
    [595, 842, 170 / 72],
    [1190, 1684, 2200 / 1684],
    [2000, 500, 1.1],
  ])("a %s × %s page is drawn at %s", (width, height, scale) => {
    expect(pageImageScale({ width, height })).toBeCloseTo(scale, 6);
  });
});
