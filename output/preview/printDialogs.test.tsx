import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { doc } from "../../core/storeTestKit";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { Thesis } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../../editor/view/viewTestStore";
import type { PaginateInput } from "../paginate/paginator";
import type { ExportInput } from "../export/fileFormats";
import { ExportDialog } from "./ExportDialog";
import { PrintDialog } from "./PrintDialog";
import type { PdfAHost } from "./PrintPreview";

const store = viewTestStore();
const view = useViewHost(store);

const pdfAHost: PdfAHost = { desktop: false, printToPdf: vi.fn(), openPdf: vi.fn(), save: vi.fn() };

function load(extra: Partial<Thesis> = {}) {
  const thesis = newThesis({ title: "Tesi" }, testEnv());
  const chapters = [
    { id: "a", title: "Uno", numbered: true, content: doc("Alfa") },
    { id: "b", title: "Due", numbered: true, content: doc("Beta") },
  ];
  act(() => store.getState().load({ ...thesis, chapters, ...extra }, null));
}

function paginator() {
  const calls: PaginateInput[] = [];
  const paginate = vi.fn((input: PaginateInput) => {
    calls.push(input);
    return new Promise<never>(() => undefined);
  });
  return { calls, paginate };
}

const q = <T extends Element>(sel: string) => document.querySelector<T>(sel);
const byText = (text: string) => Array.from(document.querySelectorAll<HTMLElement>("button, label")).find((el) => el.textContent?.trim() === text)!;
const settle = () => act(() => new Promise((r) => setTimeout(r, 5)));

describe("the print dialog", () => {
  it("prints chosen chapters with the chosen matter, as a proof without PDF/A", async () => {
    load();
    const { calls, paginate } = paginator();
    act(() => view.render(<PrintDialog pdfAHost={pdfAHost} paginate={paginate} />));
    act(() => byText("Capitoli a scelta").querySelector("input")!.click());
    expect(byText("Anteprima e stampa")).toHaveProperty("disabled", true);
    act(() => byText("2. Due").querySelector("input")!.click());
    act(() => byText("Includi frontespizio, dedica e indice").querySelector("input")!.click());
    act(() => byText("Anteprima e stampa").click());
    await settle();
    expect(calls[0]!.html).toContain('data-chapter-id="b"');
    expect(calls[0]!.html).not.toContain('data-chapter-id="a"');
    expect(calls[0]!.html).not.toContain("fx-title-page");
    expect(q(".fx-preview-title")?.textContent).toBe("Stampa");
    expect(Array.from(document.querySelectorAll(".fx-preview button"), (b) => b.textContent)).not.toContain("Salva PDF/A");
  });

  it("prints the whole thesis with PDF/A offered", async () => {
    load();
    const { calls, paginate } = paginator();
    act(() => view.render(<PrintDialog pdfAHost={pdfAHost} paginate={paginate} />));
    act(() => byText("Anteprima e stampa").click());
    await settle();
    expect(calls[0]!.html).toContain("fx-title-page");
    expect(Array.from(document.querySelectorAll(".fx-preview button"), (b) => b.textContent)).toContain("Salva PDF/A");
  });
});

describe("the export dialog", () => {
  it("warns about figures without licence, keeps unbuilt formats visible and disabled, and sets the QR codes", () => {
    load({ chapters: [{ id: "a", title: "Uno", numbered: true, content: { type: "doc", content: [{ type: "figure", attrs: { id: "f", caption: "x" } }] } }] });
    act(() => view.render(<ExportDialog pdfAHost={pdfAHost} />));
    expect(q(".export-dialog .warning")?.textContent).toBe("1 figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.");
    const cards = Array.from(document.querySelectorAll<HTMLButtonElement>(".export-card[data-format]"), (b) => [b.dataset.format, b.disabled]);
    expect(cards).toEqual([["final", false], ["pdf", false], ["pdfa", false], ["docx", true], ["odt", true], ["epub", true], ["html", true], ["md", true], ["txt", true]]);
    expect(q(".export-card.inactive")?.textContent).toContain("In arrivo");
    act(() => q<HTMLButtonElement>('.export-card[data-format="final"]')!.click());
    expect(store.getState().dialog).toBe("final");
    act(() => byText("In appendice, tutti insieme").querySelector("input")!.click());
    expect(store.getState().project?.meta.qrCodes).toBe("appendix");
  });

  type Save = (() => Promise<string | null>) | null;
  it.each<[string, Save, string | null]>([
    ["a saved file", async () => "/tmp/Tesi.txt", "Esportazione di prova completata"],
    ["a browser download", async () => "downloaded", "File esportato nei download"],
    ["a cancelled dialog", async () => null, null],
    ["a failed writer", null, "Esportazione non riuscita: disco pieno"],
  ])("writes a file format through its card: %s", async (_, saveFile, message) => {
    load();
    let release = () => undefined as void;
    const written = new Promise<void>((r) => (release = r));
    const write = vi.fn(async (_input: ExportInput) => {
      await written;
      if (!saveFile) throw new Error("disco pieno");
      return "testo";
    });
    const files = { saveFile: vi.fn(saveFile ?? (async () => null)), writeFilesToFolder: vi.fn() };
    act(() => view.render(<ExportDialog pdfAHost={pdfAHost} files={files} exporters={{ txt: async () => write }} />));
    const card = q<HTMLButtonElement>('.export-card[data-format="txt"]')!;
    expect(q<HTMLButtonElement>('.export-card[data-format="md"]')!.disabled).toBe(true);
    act(() => card.click());
    await settle();
    expect(card.getAttribute("aria-busy")).toBe("true");
    expect(Array.from(document.querySelectorAll<HTMLButtonElement>(".export-card[data-format]")).every((b) => b.disabled)).toBe(true);
    release();
    await settle();
    expect(write.mock.calls[0]![0]).toMatchObject({ lang: "it", thesis: { meta: { title: "Tesi" } } });
    if (saveFile) expect(files.saveFile).toHaveBeenCalledWith({ defaultName: "Tesi.txt", filters: [{ name: "Testo", extensions: ["txt"] }], data: "testo", mime: "text/plain" });
    expect(q(".export-dialog [role=status], .export-dialog .error")?.textContent ?? null).toBe(message);
    expect(card.disabled).toBe(false);
  });

  it("opens the preview with PDF/A from its card, and locks the QR choice of a frozen thesis", async () => {
    load({ frozen: { at: 1, salt: "0".repeat(32), pinHash: "0".repeat(64) } });
    const { paginate } = paginator();
    act(() => view.render(<ExportDialog pdfAHost={pdfAHost} paginate={paginate} />));
    expect(q<HTMLFieldSetElement>(".export-dialog fieldset")?.disabled).toBe(true);
    act(() => q<HTMLButtonElement>('.export-card[data-format="pdfa"]')!.click());
    await settle();
    expect(q(".fx-preview-title")?.textContent).toBe("Esporta (prova) — anteprima");
    expect(Array.from(document.querySelectorAll(".fx-preview button.primary"), (b) => b.textContent)).toEqual(["Salva PDF/A"]);
  });
});

describe("the language chooser", () => {
  function loadBilingual() {
    const para = (id: string, text: string) => ({ type: "paragraph", attrs: { id }, content: [{ type: "text", text }] });
    const translated = { nodes: [para("p1", "Alpha")], hash: "", manual: true, engine: "manuale", at: 0 };
    load({
      chapters: [
        {
          id: "a",
          title: "Uno",
          numbered: true,
          content: { type: "doc", content: [para("p1", "Alfa"), para("p2", "Altro")] },
          translations: { en: { title: "One", titleHash: "", titleManual: true, blocks: { p1: translated } } },
        },
      ],
    });
    const project = store.getState().project!;
    act(() => store.setState({ project: { ...project, meta: { ...project.meta, languages: { primary: "it", secondary: ["en"] } } } }));
  }
  const options = () => Array.from(document.querySelectorAll(".language-chooser option"), (o) => o.textContent);
  const choose = (select: HTMLSelectElement, value: string) =>
    act(() => {
      select.value = value;
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });

  it("is absent for a thesis in one language", () => {
    load();
    act(() => view.render(<PrintDialog pdfAHost={pdfAHost} />));
    expect(q(".language-chooser")).toBeNull();
  });

  it("prints the chosen language, warns when it is incomplete, and switches language in the preview", async () => {
    loadBilingual();
    const { calls, paginate } = paginator();
    act(() => view.render(<PrintDialog pdfAHost={pdfAHost} paginate={paginate} />));
    expect(options()).toEqual(["Italiano · principale", "Inglese · 50%"]);
    expect(q(".language-chooser .warning")).toBeNull();
    choose(q<HTMLSelectElement>(".language-chooser select")!, "en");
    expect(q(".language-chooser .warning")?.textContent).toBe("Traduzione non completa in: Inglese. Le parti mancanti restano nella lingua principale.");
    act(() => byText("Anteprima e stampa").click());
    await settle();
    expect(calls[0]!.html).toMatch(/lang="en"[\s\S]*One[\s\S]*Alpha[\s\S]*Altro/);
    expect(document.title).toBe("Tesi - English");
    choose(q<HTMLSelectElement>(".fx-preview-toolbar select")!, "it");
    await settle();
    expect(calls).toHaveLength(2);
    expect(calls[1]!.html).toContain("Alfa");
    expect(calls[1]!.html).not.toContain("Alpha");
  });

  it("exports every language into one folder", async () => {
    loadBilingual();
    const files = { saveFile: vi.fn(), writeFilesToFolder: vi.fn(async () => "/tmp/out") };
    const write = vi.fn(async ({ thesis, lang }: ExportInput) => `${lang}:${thesis.chapters[0]!.title}`);
    act(() => view.render(<ExportDialog pdfAHost={pdfAHost} files={files} exporters={{ md: async () => write }} />));
    expect(options()).toContain("Tutte le lingue (2 file)");
    choose(q<HTMLSelectElement>(".language-chooser select")!, "*");
    act(() => q<HTMLButtonElement>('.export-card[data-format="md"]')!.click());
    await settle();
    expect(files.writeFilesToFolder).toHaveBeenCalledWith([
      { name: "Tesi - Italiano.md", data: "it:Uno", mime: "text/markdown" },
      { name: "Tesi - English.md", data: "en:One", mime: "text/markdown" },
    ]);
  });
});
