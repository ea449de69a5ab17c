import { describe, expect, it, vi } from "vitest";
import { bytesToBase64 } from "../../core/bytes";
import type { OpenedBytes } from "../../core/fileBridge";
import { storeKit } from "../../core/storeTestKit";
import { fakeCodec } from "../../editor/images/fakeCodec";
import { pngHeader } from "../../testdata/imageBytes";
import { importFile, type ImportFileDeps } from "./importFile";
import { blocks, enc } from "./importTestKit";

const png = `data:image/png;base64,${bytesToBase64(pngHeader(20, 10))}`;
const MARKDOWN = `# Introduzione\n\nTesto.\n\n# Il metodo\n\n![Schema](${png})\n`;

function setup(file: OpenedBytes | null | Error, open = true) {
  const kit = storeKit();
  if (open) kit.store.getState().load(kit.sample(), "/tesi.folium");
  const openPdfImport = vi.fn();
  const deps: ImportFileDeps = {
    store: kit.store,
    files: { openBinaryFile: async () => (file instanceof Error ? Promise.reject(file) : file) },
    codec: fakeCodec(),
    openPdfImport,
  };
  return { store: kit.store, deps, openPdfImport, toast: () => kit.store.getState().toast };
}

const file = (name: string, text: string): OpenedBytes => ({ name, path: `/docs/${name}`, bytes: enc(text) });

describe("importing into the open thesis", () => {
  it("appends the chapters, makes the first one current and brings the images into the library", async () => {
    const { store, deps, toast } = setup(file("capitoli.md", MARKDOWN));
    await importFile(deps);
    const { project, currentChapterId, dirty } = store.getState();
    expect(project!.chapters.map((c) => [c.title, c.numbered])).toEqual([
      ["A", false],
      ["B", true],
      ["C", true],
      ["Introduzione", false],
      ["Il metodo", true],
    ]);
    expect(currentChapterId).toBe(project!.chapters[3]!.id);
    expect(project!.images.map((i) => [i.name, i.licenseVerified])).toEqual([["Schema", false]]);
    expect(project!.chapters[4]!.content.content![0]!.attrs).toMatchObject({ imageId: project!.images[0]!.id, src: null });
    expect(dirty).toBe(true);
    expect(toast()).toMatchObject({ text: "Importati 2 capitoli da capitoli.md", kind: "ok" });
  });

  it("hands a PDF to its dialog instead of converting it", async () => {
    const pdf = { name: "Modulo firmato.PDF", path: null, bytes: enc("%PDF") };
    const { store, deps, openPdfImport } = setup(pdf);
    const before = store.getState().project;
    await importFile(deps);
    expect(openPdfImport).toHaveBeenCalledWith("Modulo firmato.PDF", pdf.bytes);
    expect(store.getState().project).toBe(before);
  });

  it("refuses a PDF too large to keep in the thesis before its dialog opens", async () => {
    const { deps, openPdfImport, toast } = setup({ name: "enorme.pdf", path: null, bytes: new Uint8Array(81 * 1024 * 1024) });
    await importFile(deps);
    expect(openPdfImport).not.toHaveBeenCalled();
    expect(toast()).toMatchObject({ kind: "error", text: "Importazione non riuscita: Il file è troppo grande per essere importato" });
  });

  it.each(["capitoli.md", "modulo.pdf"])("refuses %s while the thesis is frozen", async (name) => {
    const { store, deps, openPdfImport, toast } = setup(file(name, "# Uno"));
    store.getState().freeze({ at: 1, salt: "0".repeat(32), pinHash: "0".repeat(64) });
    const before = store.getState().project;
    await importFile(deps);
    expect(openPdfImport).not.toHaveBeenCalled();
    expect(store.getState().project).toBe(before);
    expect(toast()).toMatchObject({
      kind: "error",
      text: "Importazione non riuscita: La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.",
    });
  });

  it("leaves the thesis as it was when the conversion fails", async () => {
    const { store, deps, toast } = setup(file("rotto.docx", "non un pacchetto"));
    const before = store.getState().project;
    await importFile(deps);
    expect(store.getState().project).toBe(before);
    expect(toast()).toMatchObject({ kind: "error", text: "Importazione non riuscita: Il file non è un documento Word leggibile" });
  });
});

describe("a new thesis from a file", () => {
  it("takes the file's title and chapters, in the chosen font, unsaved", async () => {
    const { store, deps, toast } = setup(file("La mia tesi.md", MARKDOWN), false);
    await importFile(deps, { newProjectFont: "garamond" });
    const { project, dirty, filePath, currentChapterId } = store.getState();
    expect(project!.meta).toMatchObject({ title: "La mia tesi", font: "garamond" });
    expect(project!.chapters.map((c) => c.title)).toEqual(["Introduzione", "Il metodo"]);
    expect(blocks(project!.chapters[0]!)).toEqual(["paragraph: Testo."]);
    expect(project!.images).toHaveLength(1);
    expect([dirty, filePath, currentChapterId]).toEqual([true, null, project!.chapters[0]!.id]);
    expect(toast()).toMatchObject({ text: "Tesi creata da La mia tesi.md: 2 capitoli" });
  });

  it("uses Times when no font is chosen", async () => {
    const { store, deps } = setup(file("appunti.txt", "Uno"), false);
    await importFile(deps);
    expect(store.getState().project!.meta.font).toBe("times");
  });

  it.each([
    ["a failed conversion", file("scansione.pdf", "%PDF-1.4 rotto"), "Importazione non riuscita: Il file non è un PDF leggibile"],
    ["a file that cannot be read", new Error("il file non contiene testo UTF-8 valido"), "Importazione non riuscita: il file non contiene testo UTF-8 valido"],
  ])("opens no thesis after %s", async (_, chosen, text) => {
    const { store, deps, toast } = setup(chosen, false);
    await importFile(deps);
    expect(store.getState().project).toBeNull();
    expect(toast()).toMatchObject({ kind: "error", text });
  });

  it("leaves alone a thesis the student opened while the file converted", async () => {
    const { store, deps, toast } = setup(file("appunti.md", MARKDOWN), false);
    const other = storeKit().sample();
    const codec = fakeCodec();
    // The embedded picture is decoded mid-conversion: the moment another thesis opens.
    deps.codec = { ...codec, decode: (bytes, type) => (store.getState().load(other, "/altra.folium"), codec.decode(bytes, type)) };
    await importFile(deps);
    expect(store.getState().filePath).toBe("/altra.folium");
    expect(store.getState().project!.chapters.map((c) => c.title)).toEqual(["A", "B", "C"]);
    expect(toast()).toMatchObject({ kind: "error", text: "Importazione non riuscita: Durante l’importazione è stata aperta un’altra tesi" });
  });

  it("does nothing when the dialog is cancelled", async () => {
    const { store, deps, toast } = setup(null, false);
    await importFile(deps);
    expect([store.getState().project, toast()]).toEqual([null, null]);
  });
});
