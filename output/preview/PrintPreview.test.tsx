import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { doc } from "../../core/storeTestKit";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../../editor/view/viewTestStore";
import type { PaginateInput, PaginationResult } from "../paginate/paginator";
import { PDFDocument } from "pdf-lib";
import { PrintPreview, type PdfAHost } from "./PrintPreview";
import { pdfAName } from "./previewModel";

const store = viewTestStore();
const view = useViewHost(store);

function deferred() {
  let resolve!: (r: PaginationResult) => void;
  let reject!: (e: Error) => void;
  const promise = new Promise<PaginationResult>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

async function open(request: { title: string; pdfA?: boolean; chapters?: string[] } = { title: "Stampa" }, pdfAHost?: PdfAHost) {
  const thesis = newThesis({ title: "La città: lenta?" }, testEnv());
  const chapters = [
    { id: "a", title: "Uno", numbered: true, content: doc("Parole di prova qui") },
    { id: "b", title: "Due", numbered: true, content: doc("Altre") },
  ];
  act(() => store.getState().load({ ...thesis, chapters }, null));
  const run = deferred();
  const calls: PaginateInput[] = [];
  const paginate = vi.fn((input: PaginateInput) => {
    calls.push(input);
    input.onProgress?.(1, 4, 1);
    return run.promise;
  });
  const onClose = vi.fn();
  document.title = "App";
  act(() => view.render(<PrintPreview request={request} onClose={onClose} paginate={paginate} pdfAHost={pdfAHost} />));
  await act(() => new Promise((r) => setTimeout(r, 5)));
  return { run, calls, onClose };
}

function host(over: Partial<PdfAHost> = {}): PdfAHost {
  return {
    desktop: true,
    printToPdf: vi.fn(async () => Promise.reject(new Error("unsupported"))),
    openPdf: vi.fn(async () => null),
    save: vi.fn(async () => "/out.pdf"),
    ...over,
  };
}

const preview = () => document.querySelector<HTMLElement>(".fx-preview")!;
const status = () => preview().querySelector(".fx-preview-status")!.textContent;
const button = (label: string) => Array.from(preview().querySelectorAll("button")).find((b) => b.textContent === label)!;

describe("the print preview", () => {
  it("shows its progress, then the page count, and hands the measured pages to the chapter list", async () => {
    const { run, calls } = await open({ title: "Stampa", pdfA: true }, host());
    expect(status()).toBe("Impaginazione in corso…");
    expect(button("Stampa / Salva PDF").disabled).toBe(true);
    expect(button("Salva PDF/A").disabled).toBe(true);
    expect(document.title).toBe("La città lenta");
    expect(document.body.classList.contains("fx-previewing")).toBe(true);
    expect(calls[0]!.html).toContain('data-chapter-id="a"');
    expect(calls[0]!.sheets.map((s) => s.name)).toEqual(["folium-document.css", "folium-print.css"]);
    await act(async () => run.resolve({ pages: 7, chapterPages: { a: 2, b: 1 } }));
    expect(status()).toBe("7 pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa");
    expect(button("Stampa / Salva PDF").disabled).toBe(false);
    expect(store.getState().measuredPages).toEqual({ a: { pages: 2, words: 5 }, b: { pages: 1, words: 2 } });
  });

  it("says when the layout failed, measures nothing for a selection, and closes with Escape restoring the window", async () => {
    const { run, onClose } = await open({ title: "Stampa", chapters: ["a"] }, host());
    expect(preview().querySelector("button[title]")).toBeNull();
    await act(async () => run.reject(new Error("x")));
    expect(status()).toBe("Impaginazione non riuscita");
    expect(button("Stampa / Salva PDF").disabled).toBe(true);
    expect(store.getState().measuredPages).toEqual({});
    act(() => window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })));
    expect(onClose).toHaveBeenCalledOnce();
    act(() => view.render(null));
    expect(document.title).toBe("App");
    expect(document.body.classList.contains("fx-previewing")).toBe(false);
  });

  it("saves a PDF/A straight from the host, or offers the two steps and refuses a file that is not a PDF", async () => {
    const printed = await (await PDFDocument.create()).save();
    let b64 = "";
    for (const byte of printed) b64 += String.fromCharCode(byte);
    const direct = host({ printToPdf: vi.fn(async () => btoa(b64)) });
    const { run } = await open({ title: "Stampa", pdfA: true }, direct);
    await act(async () => run.resolve({ pages: 1, chapterPages: {} }));
    await act(async () => button("Salva PDF/A").click());
    // The conversion runs through several awaits; a loaded machine takes longer than any fixed wait.
    await act(() => vi.waitFor(() => expect(direct.save).toHaveBeenCalledWith("La città lenta (PDF-A).pdf", expect.any(Uint8Array)), { timeout: 5_000 }));
    expect(direct.printToPdf).toHaveBeenCalledWith(595.28, 841.89);
    expect(store.getState().toast?.text).toBe("PDF/A salvato: pronto per l’archiviazione e il deposito");

    const twoStep = host({ desktop: false, openPdf: vi.fn(async () => ({ name: "x.pdf", path: null, bytes: new TextEncoder().encode("PK\u0003\u0004") })) });
    const again = await open({ title: "Stampa", pdfA: true }, twoStep);
    await act(async () => again.run.resolve({ pages: 1, chapterPages: {} }));
    await act(async () => button("Salva PDF/A").click());
    expect(preview().querySelector(".fx-preview-twostep h2")?.textContent).toBe("PDF/A in due passi");
    await act(async () => button("Scegli il PDF salvato…").click());
    await act(() => vi.waitFor(() => expect(store.getState().toast).toMatchObject({ kind: "error", text: "PDF/A non riuscito: Il file non è un PDF leggibile" }), { timeout: 5_000 }));
    expect(twoStep.save).not.toHaveBeenCalled();
  });

  it("names the PDF/A beside the PDF", () => {
    expect(pdfAName("Titolo - English.pdf")).toBe("Titolo - English (PDF-A).pdf");
  });
});
